// The call screen: the grid and its shapes, another participant's screen,
// full screen, the toolbar and its dialog, the call information, the
// controls' fading, talking highlights, the camera selection and names
// from the server shown as text. Layout cases leave screenshots in
// <build>/screenshots.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { StandIn, bowserDir, englishTexts, launchBrowser, openApp, waitFor } from './support.mjs';
import { MediaServer, recordMedia } from './peers.mjs';

const OWN = 'users/user-1';
const CALL = 'phonecalls/phonecall-1/media/';
const CAMERA = CALL + 'media-11';
const SCREEN = CALL + 'media-12';
const VIEWPORT = { width: 1280, height: 720 };
const RED = 'rgb(210, 1, 52)';
const GREEN = 'rgb(84, 208, 116)';
const GRAY = 'rgb(100, 100, 100)';
const EVIL = '<img src=x onerror=alert(1)>';

const screenshotDir = process.env.VX_SCREENSHOT_DIR || resolve(bowserDir, '../../screenshots');
mkdirSync(screenshotDir, { recursive: true });
const screenshot = (page, name) => page.screenshot({ path: join(screenshotDir, `videoapp-${name}.png`) });

// A 2x2 24-bit BMP, red and white.
function bmp() {
  const pixels = Buffer.from([0, 0, 255, 255, 255, 255, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0]);
  const header = Buffer.alloc(54);
  header.write('BM', 0);
  header.writeUInt32LE(54 + pixels.length, 2);
  header.writeUInt32LE(54, 10);
  header.writeUInt32LE(40, 14);
  header.writeInt32LE(2, 18);
  header.writeInt32LE(2, 22);
  header.writeUInt16LE(1, 26);
  header.writeUInt16LE(24, 28);
  header.writeUInt32LE(pixels.length, 34);
  return Buffer.concat([header, pixels]);
}
const AVATAR = bmp();

let browser;
before(async () => { browser = await launchBrowser(['--use-fake-device-for-media-stream=device-count=2', '--auto-select-desktop-capture-source=Entire screen']); });
after(async () => { await browser.close(); });

// The page clock is installed this long before the time a case pauses it
// at: it runs in real time until then, through the start of the app and
// its connections, which on a loaded machine may take a minute or more.
// Pausing fires the timers due on the way at most once.
const CLOCK_LEAD_MS = 10 * 60 * 1000;

// Pauses the page clock shortly after its present time. The page's time
// runs on while the request travels: a target that has passed on arrival
// is tried again with a fresh one.
async function pauseSoon(page) {
  await waitFor(async () => {
    const at = await page.evaluate(() => Date.now() + 1000);
    try {
      await page.clock.pauseAt(at);
      return true;
    } catch (error) {
      if (/to the past/.test(error.message))
        return false;
      throw error;
    }
  }, 'the page clock to pause');
}

async function withScreen(body, { clock, params = {} } = {}) {
  const standIn = await new StandIn().start();
  const context = await browser.newContext({ viewport: VIEWPORT });
  try {
    standIn.onChannel = (channel) => {
      channel.handlers['VideoAppBridge.sendVideo'] = () =>
        standIn.send({ addMedia: { media: { name: CAMERA, participant: OWN, publishCamera: {} }, display_name: 'Me' } });
      channel.handlers['VideoAppBridge.sendScreen'] = () =>
        standIn.send({ addMedia: { media: { name: SCREEN, participant: OWN, publishScreen: {} }, display_name: 'Me' } });
      channel.handlers['VideoAppBridge.stopCamera'] = () => standIn.send({ removeMedia: { mediaId: CAMERA } });
      channel.handlers['VideoAppBridge.stopScreen'] = () => standIn.send({ removeMedia: { mediaId: SCREEN } });
    };
    if (clock)
      await context.clock.install({ time: clock });
    const server = await new MediaServer(standIn, await context.newPage()).start();
    const { page } = await openApp(context, standIn, standIn.pageUrl(params), recordMedia);
    const dialogs = [];
    page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss(); });
    await standIn.channelReady();
    await body({ standIn, page, server, context, dialogs });
  } finally {
    await context.close();
    await standIn.stop();
  }
}

function callInfo(standIn, info = {}) {
  standIn.send({ phoneCallInfo: { name: 'Team call', ownName: OWN, videoBackground: 'none', ...info } });
}

// An audio leg: shown as an avatar tile at once.
function addAudio(standIn, index, { participant = `users/user-${index}`, name = `Person ${index}`, avatar } = {}) {
  const media = CALL + 'audio-' + index;
  standIn.send({ addMedia: { media: { name: media, participant, asteriskAudio: {} }, display_name: name, avatar: avatar ? { value: avatar } : undefined } });
  return media;
}

// Another participant's camera or screen, offered by the media server;
// returns once its cell shows (1 s after the connection stands).
async function addPeer(standIn, server, page, index, { participant = `users/user-${index}`, name = `Person ${index}`, screen = false, connect = true } = {}) {
  const media = CALL + 'sub-' + index;
  const publisher = CALL + 'pub-' + index;
  standIn.send({
    addMedia: {
      media: { name: media, participant: OWN, subscribeVideo: { publisher } },
      publisherMedia: { name: publisher, participant, ...(screen ? { publishScreen: {} } : { publishCamera: {} }) },
      display_name: name,
    },
  });
  if (!connect)
    return media;
  await server.offerSubscription(media);
  const shown = screen ? page.locator(`[data-test=screen-block][data-media="${media}"]`) : page.locator(`.tile[data-media="${media}"]`);
  await shown.waitFor();
  await waitFor(() => shown.locator('video').evaluate((v) => v.readyState >= 2), 'video data of ' + media);
  return media;
}

const box = (locator) => locator.evaluate((e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; });
const near = (actual, expected, slack, what) => assert.ok(Math.abs(actual - expected) <= slack, `${what}: ${actual} is not about ${expected}`);

// Columns and rows of the cells that lie inside the window.
async function gridOf(page) {
  const boxes = await page.locator('.grid .tile').evaluateAll((tiles) => tiles.map((t) => {
    const r = t.getBoundingClientRect();
    return { x: Math.round(r.x), y: Math.round(r.y), width: r.width, height: r.height, bottom: r.bottom, inside: r.bottom <= window.innerHeight + 1 };
  }));
  const visible = boxes.filter((b) => b.inside);
  return {
    total: boxes.length,
    visible: visible.length,
    columns: new Set(visible.map((b) => b.x)).size,
    rows: new Set(visible.map((b) => b.y)).size,
    boxes: visible,
  };
}

// The orientation locks the app asked the client for, in order.
function emittedSignals(standIn) {
  return standIn.channel.calls.filter((c) => c.object === 'VideoAppBridge' && c.method.startsWith('lockTo'))
    .map((c) => c.method);
}

describe('grid', () => {
  const shapes = [
    { streams: 1, columns: 1, rows: 1 },
    { streams: 2, columns: 2, rows: 1 },
    { streams: 3, columns: 2, rows: 2 },
    { streams: 4, columns: 2, rows: 2 },
    { streams: 5, columns: 3, rows: 2 },
    { streams: 6, columns: 3, rows: 2 },
    { streams: 7, columns: 3, rows: 2 },
  ];
  test('1 to 7 streams: shape, cell size and at most six shown', async () => {
    await withScreen(async ({ standIn, page }) => {
      callInfo(standIn);
      for (const s of shapes) {
        addAudio(standIn, s.streams, { avatar: AVATAR });
        await waitFor(async () => (await page.locator('.grid .tile').count()) === s.streams, `${s.streams} cells`);
        const grid = await gridOf(page);
        assert.deepEqual([grid.columns, grid.rows, grid.visible], [s.columns, s.rows, Math.min(s.streams, 6)], `${s.streams} streams`);
        for (const cell of grid.boxes) {
          near(cell.height, VIEWPORT.height * (100 / s.rows - 0.1) / 100, 1.5, 'cell height');
          near(cell.width, VIEWPORT.width / s.columns, 3, 'cell width');
        }
        await screenshot(page, `grid-${s.streams}`);
      }
    });
  });

  test('camera and audio leg of one participant show the camera; an audio leg alone its avatar', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      const audioOfCamera = addAudio(standIn, 2, { avatar: AVATAR });
      const audioOnly = addAudio(standIn, 3, { avatar: AVATAR, name: 'Erika' });
      const camera = await addPeer(standIn, server, page, 2, { name: 'Max' });
      await page.locator(`.tile[data-media="${audioOfCamera}"]`).waitFor({ state: 'detached' });
      assert.deepEqual(await page.locator('.grid .tile').evaluateAll((t) => t.map((e) => e.dataset.media)), [camera, audioOnly]);
      const cameraTile = page.locator(`.tile[data-media="${camera}"]`);
      assert.equal(await cameraTile.locator('video').count(), 1);
      assert.equal(await cameraTile.locator('[data-test=avatar]').count(), 0);
      assert.equal(await cameraTile.locator('[data-test=badge]').textContent(), 'Max');
      const audioTile = page.locator(`.tile[data-media="${audioOnly}"]`);
      assert.equal(await audioTile.locator('video').count(), 0);
      assert.equal(await audioTile.locator('[data-test=badge]').textContent(), 'Erika');
      const avatar = audioTile.locator('[data-test=avatar]');
      assert.equal(await avatar.locator('img').getAttribute('src'), 'data:image/bmp;base64, ' + AVATAR.toString('base64'));
      assert.ok(await avatar.locator('img').evaluate((img) => img.complete && img.naturalWidth === 2), 'the avatar decodes');
      near((await box(avatar)).width, 12 * 16, 1, 'avatar size');
      await screenshot(page, 'grid-camera-and-avatar');
    });
  });

  test('another participant\'s screen: a full-width block, the others in one row below', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      addAudio(standIn, 3);
      addAudio(standIn, 4);
      await addPeer(standIn, server, page, 2, { name: 'Max' });
      await addPeer(standIn, server, page, 5, { name: 'Presenter', screen: true });
      const block = await box(page.locator('[data-test=screen-block]'));
      near(block.width, VIEWPORT.width, 1, 'screen width');
      near(block.height, VIEWPORT.height * 0.799, 1, 'screen height');
      const grid = await gridOf(page);
      assert.deepEqual([grid.columns, grid.rows, grid.visible], [3, 1, 3]);
      for (const cell of grid.boxes) {
        assert.ok(cell.y >= block.y + block.height - 1, 'cells below the screen');
        near(cell.height, VIEWPORT.height * 0.199, 1, 'cell height');
      }
      // A screen is always bordered; the screen's own cell is not in the grid.
      assert.equal(await page.locator('[data-test=screen-block] .video-box').evaluate((e) => getComputedStyle(e).borderTopColor), RED);
      assert.equal(await page.locator(`.grid .tile[data-media="${CALL}sub-5"]`).count(), 0);
      // Avatars shrink to a tenth of the window height.
      near((await box(page.locator('.grid [data-test=avatar]').first())).height, VIEWPORT.height * 0.1, 1, 'avatar size');
      await screenshot(page, 'grid-with-screen');
    });
  });

  const fits = [
    { name: 'wide window fills the height', viewport: { width: 1200, height: 600 }, fit: 'height' },
    { name: 'tall window fills the width', viewport: { width: 600, height: 1000 }, fit: 'width' },
  ];
  test('video fit follows the window by the camera\'s ratio', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      const media = await addPeer(standIn, server, page, 2);
      const cell = page.locator(`.tile[data-media="${media}"] [data-test=video-box]`);
      for (const f of fits) {
        await page.setViewportSize(f.viewport);
        await waitFor(async () => (await cell.getAttribute('data-fit')) === f.fit, f.name);
        const [cellBox, videoBox] = [await box(cell), await box(cell.locator('video'))];
        if (f.fit === 'height')
          near(videoBox.height, cellBox.height, 1, f.name);
        else
          near(videoBox.width, cellBox.width, 1, f.name);
        // 640x480 gives the ratio 1.3: the video keeps its shape inside the cell.
        assert.ok(videoBox.width <= cellBox.width + 1 && videoBox.height <= cellBox.height + 1, f.name + ': inside the cell');
        // The video is letter-boxed on one side: its name badge sits at the
        // video's bottom left corner, 0.5 rem in, not at the cell's.
        assert.ok(videoBox.x > cellBox.x + 20 || videoBox.y + videoBox.height < cellBox.y + cellBox.height - 20, f.name + ': letter-boxed');
        const badge = cell.locator('[data-test=badge]');
        await waitFor(async () => {
          const b = await box(badge);
          return Math.abs(b.x - (videoBox.x + 8)) <= 1.5 && Math.abs(b.y + b.height - (videoBox.y + videoBox.height - 8)) <= 1.5;
        }, f.name + ': the badge at the video\'s corner');
        await screenshot(page, `fit-${f.fit}`);
      }
    });
  });
});

describe('full screen', () => {
  test('a click opens a stream, a click on the view leaves; each change locks the orientation', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      const media = await addPeer(standIn, server, page, 2, { name: 'Max' });
      addAudio(standIn, 3);
      await page.locator(`.tile[data-media="${media}"] video`).click();
      const view = page.locator('[data-test=fullscreen]');
      await view.waitFor();
      const full = await box(view.locator('.tile'));
      near(full.width, VIEWPORT.width * 0.999, 1, 'full-screen width');
      near(full.height, VIEWPORT.height * 0.999, 1, 'full-screen height');
      assert.equal(await page.locator('[data-test=grid]').count(), 0, 'the grid gives way');
      await view.locator('[data-test=fullscreen-exit]').waitFor();
      // The exit mark sits at the video's top right, 48 px in from its right edge.
      const video = await box(view.locator('video'));
      await waitFor(async () => {
        const mark = await box(view.locator('[data-test=fullscreen-exit]'));
        return Math.abs(mark.x + mark.width - (video.x + video.width - 48)) <= 1 && Math.abs(mark.y - video.y) <= 1;
      }, 'the exit mark at the video\'s corner');
      assert.ok(video.width < full.width - 100, 'a 4:3 video leaves room at the sides');
      await waitFor(() => emittedSignals(standIn).includes('lockToLandscape'), 'lockToLandscape');
      await screenshot(page, 'fullscreen');
      await view.click();
      await view.waitFor({ state: 'detached' });
      await page.locator(`.grid .tile[data-media="${media}"]`).waitFor();
      await waitFor(() => emittedSignals(standIn).at(-1) === 'lockToPortrait', 'lockToPortrait');
      assert.ok(!emittedSignals(standIn).slice(0, emittedSignals(standIn).indexOf('lockToLandscape')).length, 'nothing before the first change');
    });
  });

  test('the own camera is mirrored as "pVideo" and opens full screen; the own screen preview does not', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      await page.locator('[data-test=camera-start]').click();
      const own = page.locator(`.tile[data-media="${CAMERA}"]`);
      await own.waitFor();
      const video = own.locator('video');
      assert.equal(await video.getAttribute('id'), 'pVideo');
      assert.equal(await video.evaluate((v) => getComputedStyle(v).transform), 'matrix(-1, 0, 0, 1, 0, 0)');

      await page.locator('[data-test=screen-start]').click();
      const preview = page.locator('[data-test=screen-preview]');
      await preview.waitFor();
      await waitFor(() => server.offers.some((o) => o.media === SCREEN), 'the screen offer');
      await waitFor(() => preview.locator('video').evaluate((v) => v.readyState >= 2), 'the preview plays');
      assert.equal(await preview.locator('[data-test=badge]').textContent(), 'Screenshare preview');
      assert.equal(await preview.locator('video').evaluate((v) => getComputedStyle(v).transform), 'none', 'a screen is not mirrored');
      near((await box(preview)).height, 200, 1, 'preview height');
      await screenshot(page, 'own-camera-and-screen-preview');
      await preview.locator('video').click();
      await video.click();
      await page.locator('[data-test=fullscreen]').waitFor();
      // Only the second click opened full screen: the view holds the camera.
      assert.equal(await page.locator(`[data-test=fullscreen] .tile[data-media="${CAMERA}"]`).count(), 1);
    });
  });
});

describe('toolbar', () => {
  const read = (page) => page.locator('[data-test=toolbar] > .tool').evaluateAll((tools) => tools.map((t) => ({
    icon: t.querySelector(':scope > button .material-icons').textContent,
    colour: getComputedStyle(t.querySelector(':scope > button')).backgroundColor,
    tooltip: t.querySelector(':scope > .tooltip').textContent,
  })));
  const states = [
    {
      name: 'idle',
      setUp: async () => {},
      buttons: [['call_end', RED, 'End the call'], ['videocam', GRAY, 'Start your camera'], ['screen_share', GRAY, 'Share your screen'],
        ['mic', GRAY, 'Mute yourself'], ['chat', GRAY, 'Bring client to front']],
    },
    {
      // The desktop layout is the only one.
      name: 'idle, with "isMobile" on the page',
      params: { isMobile: '1' },
      setUp: async () => {},
      buttons: [['call_end', RED, 'End the call'], ['videocam', GRAY, 'Start your camera'], ['screen_share', GRAY, 'Share your screen'],
        ['mic', GRAY, 'Mute yourself'], ['chat', GRAY, 'Bring client to front']],
    },
    {
      name: 'camera, sharing and muted',
      setUp: async ({ standIn, page }) => {
        await page.locator('[data-test=camera-start]').click();
        await page.locator('[data-test=screen-start]').click();
        await page.locator('[data-test=screen-preview]').waitFor();
        standIn.send({ doMuteTrigger: { muted: true } });
      },
      buttons: [['call_end', RED, 'End the call'], ['videocam_off', GREEN, 'Stop your camera'], ['stop_screen_share', GREEN, 'Stop sharing your screen'],
        ['mic_off', RED, 'Unmute yourself'], ['chat', GRAY, 'Bring client to front']],
    },
  ];
  for (const s of states) {
    test(`buttons, colours and tooltips: ${s.name}`, async () => {
      await withScreen(async (call) => {
        await s.setUp(call);
        const expected = s.buttons.map(([icon, colour, tooltip]) => ({ icon, colour, tooltip }));
        await waitFor(async () => JSON.stringify(await read(call.page)) === JSON.stringify(expected), JSON.stringify(expected));
        // The tooltip shows over its button only while the pointer is there.
        const tools = call.page.locator('[data-test=toolbar] > .tool');
        const last = tools.nth(expected.length - 1);
        assert.equal(await last.locator('.tooltip').isVisible(), false);
        await last.locator('button').hover();
        await last.locator('.tooltip').waitFor();
        assert.ok((await box(last.locator('.tooltip'))).y + 1 < (await box(last.locator('button'))).y, 'above the button');
        await call.page.screenshot({ path: join(screenshotDir, `videoapp-toolbar-${s.name.replace(/\W+/g, '-')}.png`) });
      }, { params: s.params });
    });
  }

  test('sharing while another shares asks first: cancel closes, yes shares', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      await addPeer(standIn, server, page, 5, { name: 'Presenter', screen: true, connect: false });
      const dialog = page.locator('[data-test=replace-dialog]');
      await page.locator('[data-test=screen-start]').click();
      await dialog.waitFor();
      assert.equal(await dialog.locator('.dialog-text').textContent(), 'Someone else is sharing their screen. Do you really want to replace the screenshare?');
      await screenshot(page, 'replace-dialog');
      await dialog.locator('[data-test=dialog-cancel]').click();
      await dialog.waitFor({ state: 'detached' });
      await waitFor(() => standIn.logLines().some((l) => l.message === '[Dialog] closing dialog'), 'the closing line');
      assert.equal(standIn.channel.callsOf('VideoAppBridge.sendScreen').length, 0);

      await page.locator('[data-test=screen-start]').click();
      await dialog.locator('[data-test=dialog-yes]').click();
      await dialog.waitFor({ state: 'detached' });
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.sendScreen').length === 1, 'sendScreen');
      assert.ok(standIn.logLines().some((l) => l.message === '[ReplaceScreenshareDialog] overwrite screenshare clicked'));
      await page.locator('[data-test=screen-stop]').waitFor();
    });
  });

  test('a mute trigger turns the button red and marks the own badge only', async () => {
    await withScreen(async ({ standIn, page }) => {
      callInfo(standIn, { ownName: 'tenants/t-1/users/user-1' });
      const own = addAudio(standIn, 1, { participant: OWN, name: 'Me' });
      const other = addAudio(standIn, 2);
      await page.locator(`.tile[data-media="${other}"]`).waitFor();
      const marks = () => page.locator('[data-test=badge-muted]').evaluateAll((m) => m.map((e) => e.closest('.tile').dataset.media));
      assert.deepEqual(await marks(), []);
      standIn.send({ doMuteTrigger: { muted: true } });
      await page.locator('[data-test=unmute]').waitFor();
      assert.equal(await page.locator('[data-test=unmute] button').evaluate((b) => getComputedStyle(b).backgroundColor), RED);
      assert.equal(await page.locator('[data-test=unmute] button').textContent(), 'mic_off');
      await waitFor(async () => (await marks()).length === 1, 'the badge mark');
      assert.deepEqual(await marks(), [own]);
      assert.equal(await page.locator('[data-test=badge-muted]').evaluate((e) => getComputedStyle(e).color), RED);
      await screenshot(page, 'muted');
      standIn.send({ doMuteTrigger: { muted: false } });
      await page.locator('[data-test=mute]').waitFor();
      assert.deepEqual(await marks(), []);
    });
  });
});

describe('call information', () => {
  const T0 = Date.parse('2026-03-01T10:00:00Z');
  const cases = [
    { name: 'an hour in', startedSecondsAgo: 3723, shown: '01:02:03', next: '01:02:04' },
    { name: 'just started', startedSecondsAgo: 0, shown: '00:00:00', next: '00:00:01' },
    { name: 'beyond 99 hours', startedSecondsAgo: 100 * 3600 + 59 * 60 + 59, shown: '100:59:59', next: '101:00:00' },
  ];
  for (const c of cases) {
    test(`running time: ${c.name}`, async () => {
      await withScreen(async ({ standIn, page }) => {
        await page.clock.pauseAt(T0);
        assert.equal(await page.locator('[data-test=call-info] [data-test=avatar]').count(), 0, 'no avatar before the call information');
        callInfo(standIn, { name: 'Weekly', avatar: { value: AVATAR }, start: { seconds: (T0 / 1000) - c.startedSecondsAgo, nanos: 0 } });
        await page.locator('[data-test=call-info] [data-test=avatar] img').waitFor();
        assert.equal(await page.locator('[data-test=call-name]').textContent(), 'Weekly');
        await page.clock.runFor(1000);
        const time = page.locator('[data-test=call-time]');
        await waitFor(async () => (await time.textContent()) === c.next, c.next);
        await page.clock.runFor(999);
        assert.equal(await time.textContent(), c.next);
      }, { clock: T0 - CLOCK_LEAD_MS });
    });
  }
});

describe('controls', () => {
  const shown = (page) => page.locator('[data-test=controls]').getAttribute('data-shown');

  test('fade out 1500 ms after the last movement, stay over the toolbar, hide on leaving it', async () => {
    const T0 = Date.parse('2026-03-01T10:00:00Z');
    await withScreen(async ({ standIn, page, server }) => {
      // A subscribed camera counts as a shown video.
      await addPeer(standIn, server, page, 2, { connect: false });
      await page.clock.pauseAt(T0);
      const controls = page.locator('[data-test=controls]');
      assert.deepEqual(await controls.evaluate((e) => [getComputedStyle(e).transitionDuration, getComputedStyle(e).transitionDelay]), ['0.15s', '0.15s']);
      await page.mouse.move(100, 100);
      await page.mouse.move(110, 100);
      await waitFor(async () => (await shown(page)) === 'true', 'shown after a movement');
      await page.clock.runFor(1400);
      await page.mouse.move(120, 100);
      await page.clock.runFor(1400);
      assert.equal(await shown(page), 'true', 'a movement restarts the time');
      await page.clock.runFor(100);
      await waitFor(async () => (await shown(page)) === 'false', 'hidden 1500 ms after the last movement');
      await waitFor(() => controls.evaluate((e) => getComputedStyle(e).opacity === '0'), 'faded out');

      const bar = await box(page.locator('[data-test=toolbar]'));
      await page.mouse.move(bar.x + 10, bar.y + 10);
      await page.mouse.move(bar.x + 20, bar.y + 10);
      await waitFor(async () => (await shown(page)) === 'true', 'shown over the toolbar');
      await page.clock.runFor(5000);
      assert.equal(await shown(page), 'true', 'kept while over the toolbar');
      await waitFor(() => controls.evaluate((e) => getComputedStyle(e).opacity === '0.75'), 'faded in');
      await page.mouse.move(bar.x + 10, 50);
      await waitFor(async () => (await shown(page)) === 'false', 'hidden on leaving the toolbar');
      // The hidden toolbar still takes clicks.
      await page.locator('[data-test=mute] button').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.mute').length === 1, 'mute');
    }, { clock: T0 - CLOCK_LEAD_MS });
  });

  test('always shown without video, while the dialog is open or the camera select has the focus', async () => {
    const T0 = Date.parse('2026-03-01T10:00:00Z');
    await withScreen(async ({ standIn, page, server }) => {
      await page.clock.pauseAt(T0);
      const moveAndWait = async () => {
        await page.mouse.move(200 + Math.random() * 100, 200);
        await page.clock.runFor(3000);
      };
      addAudio(standIn, 3);
      await page.locator('.tile').waitFor();
      await moveAndWait();
      assert.equal(await shown(page), 'true', 'an audio leg is no video');

      const screen = await addPeer(standIn, server, page, 5, { screen: true, connect: false });
      await moveAndWait();
      assert.equal(await shown(page), 'false', 'another participant\'s screen is a video');
      await page.locator('[data-test=screen-start] button').click();
      await page.locator('[data-test=replace-dialog]').waitFor();
      await moveAndWait();
      assert.equal(await shown(page), 'true', 'the dialog is open');
      await page.locator('[data-test=dialog-cancel]').click();
      await moveAndWait();
      assert.equal(await shown(page), 'false');
      standIn.send({ removeMedia: { mediaId: screen } });
      await waitFor(async () => (await shown(page)) === 'true', 'shown again without video');
    }, { clock: T0 - CLOCK_LEAD_MS });
  });
});

describe('talking', () => {
  const T0 = Date.parse('2026-03-01T10:00:00Z');
  test('a talking event borders the video for 3000 ms and ripples the avatar for 2400 ms', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      const audio = addAudio(standIn, 3);
      const camera = await addPeer(standIn, server, page, 2);
      await page.clock.pauseAt(T0);
      const border = () => page.locator(`.tile[data-media="${camera}"] [data-test=video-box]`).evaluate((e) => getComputedStyle(e).borderTopStyle);
      const ripple = () => page.locator(`.tile[data-media="${audio}"] [data-test=avatar]`).evaluate((e) => e.classList.contains('talking'));
      assert.equal(await border(), 'none');
      standIn.send({ talkingEvent: { media: camera, talking: true } });
      standIn.send({ talkingEvent: { media: audio, talking: true } });
      await waitFor(async () => (await border()) === 'solid' && await ripple(), 'the highlights');
      assert.equal(await page.locator(`.tile[data-media="${camera}"] [data-test=video-box]`).evaluate((e) => getComputedStyle(e).borderTopColor), RED);
      await screenshot(page, 'talking');
      await page.clock.runFor(2399);
      assert.deepEqual([await border(), await ripple()], ['solid', true]);
      await page.clock.runFor(1);
      await waitFor(async () => !(await ripple()), 'the ripple ends at 2400 ms');
      assert.equal(await border(), 'solid');
      await page.clock.runFor(599);
      assert.equal(await border(), 'solid');
      await page.clock.runFor(1);
      await waitFor(async () => (await border()) === 'none', 'the border ends at 3000 ms');
      // A "not talking" event ends the highlight at once.
      standIn.send({ talkingEvent: { media: camera, talking: true } });
      await waitFor(async () => (await border()) === 'solid', 'talking again');
      standIn.send({ talkingEvent: { media: camera, talking: false } });
      await waitFor(async () => (await border()) === 'none', 'silent');
    }, { clock: T0 - CLOCK_LEAD_MS });
  });
});

describe('camera selection', () => {
  test('shown with a camera and two devices, starting at the one in use; a choice switches', async () => {
    await withScreen(async ({ standIn, page, server }) => {
      callInfo(standIn);
      const toggle = page.locator('[data-test=camera-selection]');
      assert.equal(await toggle.count(), 0, 'no selection without a camera');
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => server.offers.length === 1, 'the camera offer');
      await toggle.waitFor();
      assert.equal(await toggle.locator('.tooltip').textContent(), 'Show camera selection');
      assert.equal(await toggle.locator('.material-icons').textContent(), 'keyboard_arrow_up');
      const devices = await page.evaluate(async () => (await navigator.mediaDevices.enumerateDevices()).filter((d) => d.kind === 'videoinput').map((d) => ({ id: d.deviceId, label: d.label })));
      const used = await page.evaluate(() => window.__gum.streams[0].getVideoTracks()[0].getSettings().deviceId);
      const other = devices.find((d) => d.id !== used);
      await toggle.click();
      const select = page.locator('[data-test=camera-select]');
      await select.waitFor();
      assert.equal(await toggle.locator('.tooltip').textContent(), 'Hide camera selection');
      assert.equal(await toggle.locator('.material-icons').textContent(), 'keyboard_arrow_down');
      assert.equal((await select.textContent()).trim(), devices.find((d) => d.id === used).label);
      await screenshot(page, 'camera-selection');
      // While the select has the focus the controls stay shown.
      const shown = () => page.locator('[data-test=controls]').getAttribute('data-shown');
      await pauseSoon(page);
      await select.locator('[tabindex="0"]').first().focus();
      await page.mouse.move(300, 300);
      await page.clock.runFor(3000);
      assert.equal(await shown(), 'true', 'kept while the select has the focus');
      await page.evaluate(() => document.activeElement.blur());
      await page.mouse.move(310, 300);
      await page.clock.runFor(3000);
      await waitFor(async () => (await shown()) === 'false', 'hidden once the select lost the focus');
      await page.clock.resume();
      await select.click();
      await page.getByRole('option', { name: other.label, exact: true }).click();
      await select.waitFor({ state: 'detached' });
      await waitFor(() => standIn.channel.cameraId === other.id, 'the new camera stored');
      await waitFor(() => page.evaluate((id) => window.__gum.streams.at(-1).getVideoTracks()[0].getSettings().deviceId === id, other.id), 'the new camera');
      await toggle.click();
      await waitFor(async () => (await select.textContent()).trim() === other.label, 'the new camera selected');
    }, { clock: Date.now() });
  });
});

describe('names from the server', () => {
  test('call name and display names are text, never markup', async () => {
    await withScreen(async ({ standIn, page, server, dialogs }) => {
      callInfo(standIn, { name: EVIL });
      const audio = addAudio(standIn, 3, { name: EVIL });
      const camera = await addPeer(standIn, server, page, 2, { name: EVIL });
      await page.locator(`.tile[data-media="${audio}"]`).waitFor();
      assert.equal(await page.locator('[data-test=call-name]').textContent(), EVIL);
      assert.equal(await page.locator(`.tile[data-media="${audio}"] [data-test=badge]`).textContent(), EVIL);
      assert.equal(await page.locator(`.tile[data-media="${camera}"] [data-test=badge]`).textContent(), EVIL);
      assert.equal(await page.locator('img[src="x"]').count(), 0);
      await page.locator(`.tile[data-media="${camera}"] video`).click();
      await page.locator('[data-test=fullscreen] [data-test=badge]').waitFor();
      assert.equal(await page.locator('[data-test=fullscreen] [data-test=badge]').textContent(), EVIL);
      assert.equal(await page.locator('img[src="x"]').count(), 0);
      assert.deepEqual(dialogs, []);
    });
  });
});

describe('connection indicator', () => {
  test('green "wifi" while connected; a click toggles dark mode', async () => {
    await withScreen(async ({ page }) => {
      const indicator = page.locator('[data-test=indicator]');
      await waitFor(async () => (await indicator.textContent()) === 'wifi', 'the connected indicator');
      assert.equal(await indicator.evaluate((e) => getComputedStyle(e).backgroundColor), GREEN);
      const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      assert.equal(await background(), 'rgb(45, 45, 45)', 'the page starts dark');
      await indicator.click();
      assert.equal(await background(), 'rgb(245, 245, 245)');
      await screenshot(page, 'light-mode');
      await indicator.click();
      assert.equal(await background(), 'rgb(45, 45, 45)');
    }, { params: { debug: 'true' } });
  });
});
