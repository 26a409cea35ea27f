// The frames between the client and the app, generated from the schema.
import { vx } from 'vx-frames';

export const ClientToBowser = vx.proto.webrtcview.ClientToBowser;
export const BowserToClient = vx.proto.webrtcview.BowserToClient;
export const LogMessage = vx.proto.adapter.LogMessage;
export const LogLevel = vx.proto.adapter.LogMessage.LogLevel;

export function now() {
  const ms = Date.now();
  return { seconds: Math.floor(ms / 1000), nanos: (ms % 1000) * 1000000 };
}

// The member a frame carries ("addMedia", "offerEvent", ...), or "".
export function frameCase(frame) {
  return (frame && frame.msg) || '';
}

// The media a frame is about, for log lines that must not carry its content.
export function frameMedia(frame) {
  const body = frame && frame.msg ? frame[frame.msg] : null;
  if (!body)
    return '';
  if (typeof body.media === 'string')
    return body.media;
  if (body.media && body.media.name)
    return body.media.name;
  if (body.mediaId)
    return body.mediaId;
  return '';
}

export function frameToJson(type, frame) {
  return JSON.stringify(type.toObject(frame, { longs: String, bytes: String, defaults: false }));
}
