// Camera and screen publications and subscriptions through real peer
// connections, with a second Chromium page as the media server.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { LogLevel, StandIn, englishTexts, launchBrowser, openApp, videoappDir, waitFor } from './support.mjs';
import { MediaServer, recordMedia } from './peers.mjs';

const { CAPTURE_TIMEOUT_MS } = await import(pathToFileURL(join(videoappDir, 'src/media/callControl.js')).href);

const OWN = 'users/user-1';
const CAMERA = 'phonecalls/phonecall-1/media/media-11';
const SCREEN = 'phonecalls/phonecall-1/media/media-12';

let browser;
// Chromium's second fake camera delivers 16-bit depth frames (Y16), which
// its video encoder never takes: a track of it sends no frame, switched to
// or published directly. Its third is a colour camera (MJPEG), so a switch
// goes from the first to the third.
before(async () => { browser = await launchBrowser(['--use-fake-device-for-media-stream=device-count=3', '--auto-select-desktop-capture-source=Entire screen']); });
after(async () => { await browser.close(); });

async function withCall(body, { params = {}, cameraId = '', answerCamera = true } = {}) {
  const standIn = await new StandIn().start();
  const context = await browser.newContext();
  try {
    standIn.onChannel = (channel) => {
      channel.cameraId = cameraId;
      if (answerCamera) {
        channel.handlers['VideoAppBridge.sendVideo'] = () =>
          standIn.send({ addMedia: { media: { name: CAMERA, participant: OWN, publishCamera: {} }, display_name: 'Me' } });
        channel.handlers['VideoAppBridge.sendScreen'] = () =>
          standIn.send({ addMedia: { media: { name: SCREEN, participant: OWN, publishScreen: {} }, display_name: 'Me' } });
      }
      channel.handlers['VideoAppBridge.stopCamera'] = () => standIn.send({ removeMedia: { mediaId: CAMERA } });
      channel.handlers['VideoAppBridge.stopScreen'] = () => standIn.send({ removeMedia: { mediaId: SCREEN } });
    };
    const server = await new MediaServer(standIn, await context.newPage()).start();
    const { page } = await openApp(context, standIn, standIn.pageUrl(params), recordMedia);
    await standIn.channelReady();
    await body({ standIn, page, server, context });
  } finally {
    await context.close();
    await standIn.stop();
  }
}

async function useBackground(standIn, name) {
  const before = standIn.logLines().filter((l) => l.message.includes('phoneCallInfo')).length;
  standIn.send({ phoneCallInfo: { name: 'Erika', ownName: OWN, videoBackground: name } });
  await waitFor(() => standIn.logLines().filter((l) => l.message.includes('phoneCallInfo')).length > before, 'the call information');
}

const liveTracks = (page) => page.evaluate(() => window.__gum.streams.flatMap((s) => s.getTracks()).filter((t) => t.readyState === 'live').length);

describe('camera', () => {
  test('a click publishes the camera: offer without video orientation, frames reach the server', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => server.offers.length === 1, 'the camera offer');
      assert.equal(standIn.channel.callsOf('VideoAppBridge.sendVideo').length, 1);
      assert.equal(server.offers[0].media, CAMERA);
      assert.ok(server.offers[0].sdp.includes('m=video'));
      assert.ok(!server.offers[0].sdp.includes('urn:3gpp:video-orientation'));
      // Without a chosen background the camera goes through the segmentation
      // first, whose start-up is slow on a loaded machine: the stages are
      // waited for one by one, each on what it records, not on its timing.
      await waitFor(() => page.evaluate(() => window.__pcs[0]?.__states.some((s) => s[0] === 'connected')), 'the camera connection');
      let inbound = null;
      await waitFor(async () => { inbound = await server.inbound(CAMERA); return inbound?.framesDecoded > 5; }, 'decoded frames at the server')
        .catch((error) => { throw new Error(error.message + ' ' + JSON.stringify(inbound)); });
      assert.ok(standIn.framesOf('candidateEvent').length > 0);
      // The client had no camera: the one in use is stored.
      const deviceId = await page.evaluate(() => window.__gum.streams[0].getVideoTracks()[0].getSettings().deviceId);
      await waitFor(() => standIn.channel.cameraId === deviceId, 'setCameraId');
      await page.locator('[data-test=camera-stop]').waitFor();
      // Info lines name the frame; descriptions and candidates only in debug lines.
      const info = standIn.logLines().filter((l) => l.level !== LogLevel.DEBUG);
      assert.ok(info.some((l) => l.message.includes('view->client: offerEvent ' + CAMERA)));
      assert.ok(!info.some((l) => /ice-pwd|candidate:|v=0/.test(l.message)), 'no session text at info level');
    }, { params: { debug: 'true' } });
  });

  test('a stored camera is asked for and not stored again', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => server.offers.length === 1, 'the camera offer');
      const constraints = await page.evaluate(() => window.__gum.constraints[0]);
      assert.deepEqual(constraints.video, { deviceId: { ideal: 'stored-camera' } });
      assert.equal(standIn.channel.callsOf('VideoAppBridge.setCameraId').length, 0);
    }, { cameraId: 'stored-camera' });
  });

  test('a second start during a start is ignored', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await page.evaluate(() => { window.__gum.hold = new Promise((r) => { window.__release = r; }); });
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => page.evaluate(() => window.__gum.calls === 1), 'the camera request');
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => standIn.logLines().some((l) => l.message.includes('Camera activation in progress, request ignored')), 'the ignored start');
      await page.evaluate(() => window.__release());
      await waitFor(() => server.offers.length === 1, 'the camera offer');
      assert.equal(await page.evaluate(() => window.__gum.calls), 1);
      assert.equal(standIn.channel.callsOf('VideoAppBridge.sendVideo').length, 1);
      assert.equal(await liveTracks(page), 1);
    }, { params: { debug: 'true' } });
  });

  test('a stop while the granted camera is prepared publishes nothing', async () => {
    await withCall(async ({ standIn, page }) => {
      await useBackground(standIn, 'blur');
      await page.evaluate(() => { window.__playHold = new Promise((r) => { window.__releasePlay = r; }); });
      await page.locator('[data-test=camera-start]').click();
      await page.locator('[data-test=camera-stop]').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.stopCamera').length === 1, 'stopCamera');
      await page.evaluate(() => window.__releasePlay());
      await waitFor(async () => (await liveTracks(page)) === 0, 'the granted camera to stop');
      await page.locator('[data-test=camera-start]').waitFor();
      assert.equal(standIn.channel.callsOf('VideoAppBridge.sendVideo').length, 0);
    });
  });

  const failures = [
    { error: 'NotAllowedError', text: englishTexts.missingPermission },
    { error: 'NotFoundError', text: englishTexts.noCamOrMic },
    { error: 'NotReadableError', text: englishTexts.camOrMicInUse },
    { error: 'AbortError', text: englishTexts.errorAccessMedia },
  ];
  for (const f of failures) {
    test(`a refused camera (${f.error}) shows its toast and leaves nothing pending`, async () => {
      await withCall(async ({ standIn, page }) => {
        await page.evaluate((name) => { window.__gum.fail = name; }, f.error);
        await page.locator('[data-test=camera-start]').click();
        await page.getByText(f.text).waitFor();
        await page.getByText(englishTexts.errorToastSummary).first().waitFor();
        await page.locator('[data-test=camera-start]').waitFor();
        assert.equal(standIn.channel.callsOf('VideoAppBridge.sendVideo').length, 0);
        // A new start runs again.
        await page.evaluate(() => { window.__gum.fail = null; });
        await page.locator('[data-test=camera-start]').click();
        await waitFor(() => standIn.channel.callsOf('VideoAppBridge.sendVideo').length === 1, 'sendVideo');
      });
    });
  }

  test('the own camera withdrawn by the client stops the capture', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => server.offers.length === 1, 'the camera offer');
      standIn.send({ removeMedia: { mediaId: CAMERA } });
      await waitFor(async () => (await liveTracks(page)) === 0, 'the camera to stop');
      await page.locator('[data-test=camera-start]').waitFor();
      assert.equal(await page.evaluate(() => window.__pcs[0].connectionState), 'closed');
      // Started again: one capture, one call.
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => server.offers.length === 2, 'the second camera offer');
      assert.equal(standIn.channel.callsOf('VideoAppBridge.sendVideo').length, 2);
      assert.equal(await liveTracks(page), 1);
    });
  });

  test('a failed sendVideo stops the capture at once', async () => {
    await withCall(async ({ standIn, page }) => {
      standIn.channel.failing.add('VideoAppBridge.sendVideo');
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.sendVideo').length === 1, 'sendVideo');
      await waitFor(async () => (await liveTracks(page)) === 0, 'the camera to stop');
      await page.locator('[data-test=camera-start]').waitFor();
      assert.ok(standIn.logLines().some((l) => l.level === LogLevel.CRITICAL && l.message.includes('sendVideo failed')));
    }, { answerCamera: false });
  });

  test('a capture the client never answers stops after its time-out; a new start publishes once', async () => {
    await withCall(async ({ standIn, page, server, context }) => {
      // The time-out runs on the page's clock, which the test moves on
      // instead of sitting through it.
      await context.clock.install();
      // The client refuses silently (two calls: no camera media).
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.sendVideo').length === 1, 'sendVideo');
      await page.locator('[data-test=camera-stop]').waitFor();
      // The start has ended (its camera stored), the time-out runs.
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.setCameraId').length === 1, 'setCameraId');
      await context.clock.fastForward(CAPTURE_TIMEOUT_MS / 2);
      assert.equal(await liveTracks(page), 1, 'stopped before its time-out');
      await context.clock.fastForward(CAPTURE_TIMEOUT_MS / 2);
      await waitFor(async () => (await liveTracks(page)) === 0, 'the unanswered capture to stop');
      await page.locator('[data-test=camera-start]').waitFor();
      standIn.channel.handlers['VideoAppBridge.sendVideo'] = () =>
        standIn.send({ addMedia: { media: { name: CAMERA, participant: OWN, publishCamera: {} }, display_name: 'Me' } });
      await page.locator('[data-test=camera-start]').click();
      await waitFor(() => server.offers.length === 1, 'the camera offer');
      assert.equal(standIn.channel.callsOf('VideoAppBridge.sendVideo').length, 2);
      assert.equal(await liveTracks(page), 1);
    }, { answerCamera: false });
  });

  test('a failed own connection stops the capture and tells the client', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await page.locator('[data-test=camera-start]').click();
      await waitFor(async () => ((await server.inbound(CAMERA)) || {}).framesDecoded > 0, 'decoded frames');
      await server.page.evaluate((m) => window.peers[m].close(), CAMERA);
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.stopCamera').length === 1, 'stopCamera');
      await waitFor(async () => (await liveTracks(page)) === 0, 'the capture to stop');
      await page.locator('[data-test=camera-start]').waitFor();
      const states = await page.evaluate(() => window.__pcs[0].__states.map((s) => s[0]));
      assert.ok(states.includes('failed') || states.includes('closed'), JSON.stringify(states));
    });
  });

  test('switching between two cameras replaces the track without a new offer; frames go on', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await useBackground(standIn, 'none');
      await page.locator('[data-test=camera-start]').click();
      await waitFor(async () => ((await server.inbound(CAMERA)) || {}).framesDecoded > 0, 'decoded frames');
      const devices = await page.evaluate(async () => (await navigator.mediaDevices.enumerateDevices()).filter((d) => d.kind === 'videoinput').map((d) => d.deviceId));
      assert.equal(devices.length, 3);
      const first = await page.evaluate(() => window.__gum.streams[0].getVideoTracks()[0].getSettings().deviceId);
      assert.equal(first, devices[0]);
      const other = devices[2];
      await page.locator('[data-test=camera-selection]').click();
      await page.locator('[data-test=camera-select]').click();
      await page.getByRole('option').nth(devices.indexOf(other)).click();
      await waitFor(() => page.evaluate(() => window.__gum.streams.length === 2), 'the second camera');
      await waitFor(() => page.evaluate((id) => window.__pcs[0].getSenders()[0].track?.getSettings().deviceId === id, other), 'the replaced track');
      // The new camera's track is on the same sender, live.
      assert.equal(await page.evaluate(() => window.__pcs[0].getSenders()[0].track === window.__gum.streams[1].getVideoTracks()[0]), true);
      assert.equal(await page.evaluate(() => window.__gum.streams[0].getVideoTracks()[0].readyState), 'ended');
      // Frames go on: the old camera has ended, so whatever the server
      // decodes from now on came from the new one.
      const decoded = (await server.inbound(CAMERA)).framesDecoded;
      await waitFor(async () => (await server.inbound(CAMERA)).framesDecoded > decoded + 10, 'frames of the new camera at the server');
      assert.equal(server.offers.length, 1);
      await waitFor(() => standIn.channel.cameraId === other, 'the new camera stored');
    });
  });
});

describe('subscription', () => {
  test('an offered publication is answered, decoded, shown after connecting and dropped on RemoveMedia', async () => {
    await withCall(async ({ standIn, page, server }) => {
      const media = 'phonecalls/phonecall-1/media/media-20';
      standIn.send({
        addMedia: {
          media: { name: media, participant: OWN, subscribeVideo: { publisher: 'phonecalls/phonecall-1/media/media-5' } },
          publisherMedia: { name: 'phonecalls/phonecall-1/media/media-5', participant: 'users/user-2', publishCamera: {} },
          display_name: 'Erika',
        },
      });
      await server.offerSubscription(media);
      await waitFor(() => standIn.framesOf('answerEvent').length === 1, 'the answer');
      assert.equal(standIn.framesOf('answerEvent')[0].answerEvent.media, media);
      await waitFor(() => page.evaluate(async () => {
        let decoded = 0;
        (await window.__pcs[0].getStats()).forEach((s) => { if (s.type === 'inbound-rtp' && s.kind === 'video') decoded = s.framesDecoded; });
        return decoded > 5;
      }), 'decoded frames in the app');
      await page.locator(`.tile[data-media="${media}"]`).waitFor();
      const [connectedAt, shownAt] = await page.evaluate((m) => [window.__pcs[0].__states.find((s) => s[0] === 'connected')[1], window.__tileTimes[m]], media);
      assert.ok(shownAt - connectedAt >= 990, `shown ${shownAt - connectedAt} ms after connecting`);
      standIn.send({ removeMedia: { mediaId: media } });
      await page.locator(`.tile[data-media="${media}"]`).waitFor({ state: 'detached' });
      assert.equal(await page.evaluate(() => window.__pcs[0].connectionState), 'closed');
    });
  });
});

describe('screen', () => {
  test('the screen is published and its end calls stopScreen', async () => {
    await withCall(async ({ standIn, page, server }) => {
      await page.locator('[data-test=screen-start]').click();
      await waitFor(() => server.offers.some((o) => o.media === SCREEN), 'the screen offer');
      await waitFor(async () => ((await server.inbound(SCREEN)) || {}).framesDecoded > 0, 'decoded screen frames');
      await page.evaluate(() => {
        const pc = window.__pcs.find((p) => p.getSenders().length);
        pc.getSenders()[0].track.dispatchEvent(new Event('ended'));
      });
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.stopScreen').length === 1, 'stopScreen');
      await page.locator('[data-test=screen-start]').waitFor();
    });
  });
});
