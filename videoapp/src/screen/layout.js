// Rules of the call screen that do not depend on the page: the grid's
// shape, the video fit, the running time and which streams are whose.

export const MAX_GRID_STREAMS = 6;
export const SCREEN_RATIO = 1.8;

// Columns and rows of the grid for n streams; with another participant's
// screen above it, the grid is a single row.
export function gridShape(count, screenShown) {
  const n = Math.min(Math.max(count, 0), MAX_GRID_STREAMS);
  if (n === 0)
    return { columns: 1, rows: 1 };
  if (screenShown)
    return { columns: n, rows: 1 };
  let columns = Math.ceil(Math.sqrt(n));
  let rows = Math.ceil(n / columns);
  columns = Math.min(columns, 3);
  if (columns > 2)
    rows = 2;
  return { columns, rows };
}

// "height" or "width": which side of the cell the video fills. Inside the
// band where neither test holds the previous fit stays, so that a resize
// that hardly changes the shape does not flip the video back and forth.
export function videoFit(width, height, ratio, current = 'height') {
  const widthForHeight = Math.floor(height * ratio) - 2;
  const heightForWidth = Math.floor(width / ratio) - 2;
  if (widthForHeight < width && heightForWidth > height)
    return 'height';
  if (widthForHeight >= width && heightForWidth <= height)
    return 'width';
  return current;
}

const twoDigits = (value) => String(value).padStart(2, '0');

// hh:mm:ss; the hours grow beyond two digits on long calls.
export function runningTime(startMs, nowMs) {
  const total = Math.max(0, Math.floor((nowMs - startMs) / 1000));
  const hours = Math.floor(total / 3600);
  const minutes = Math.floor((total % 3600) / 60);
  return [hours, minutes, total % 60].map(twoDigits).join(':');
}

const lastSegment = (name) => (name || '').split('/').filter(Boolean).pop() || '';

// The participant a stream belongs to: the publisher's for a subscription.
export function streamParticipant(model) {
  const media = model.publisher && model.isSubscription() ? model.publisher : model.media;
  return media ? media.participant || '' : '';
}

export function isOwnStream(model, ownName) {
  const own = lastSegment(ownName);
  return own !== '' && lastSegment(streamParticipant(model)) === own;
}

export function isScreenStream(model) {
  return model.type === 'PublishScreenStreamModel' || model.isScreenSubscription();
}

export function avatarSource(bytes) {
  let binary = '';
  const data = bytes || new Uint8Array();
  for (let i = 0; i < data.length; i += 0x8000)
    binary += String.fromCharCode(...data.subarray(i, i + 0x8000));
  return 'data:image/bmp;base64, ' + btoa(binary);
}
