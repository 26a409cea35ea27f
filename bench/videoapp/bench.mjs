// Video app timings in headless Chromium against the stand-in link of the
// browser tests: camera click to first sent frame ("none", "blur"),
// AddMedia of a subscription to its first decoded frame, and the frames per
// second that the "blur" processing delivers at 640x480 over 30 s.
// Run: build/bench/videoapp/bench_videoapp   (prints the figures)
import { loadavg } from 'node:os';
import { StandIn, launchBrowser, openApp, waitFor } from '../../tests/videoapp/support.mjs';
import { MediaServer, recordMedia } from '../../tests/videoapp/peers.mjs';

const OWN = 'users/user-1';
const CAMERA = 'phonecalls/phonecall-1/media/media-11';
const ROUNDS = Number(process.env.VX_BENCH_ROUNDS || 5);

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function session(browser, body) {
  const standIn = await new StandIn().start();
  const context = await browser.newContext();
  try {
    standIn.onChannel = (channel) => {
      channel.handlers['VideoAppBridge.sendVideo'] = () =>
        standIn.send({ addMedia: { media: { name: CAMERA, participant: OWN, publishCamera: {} }, display_name: 'Me' } });
    };
    const server = await new MediaServer(standIn, await context.newPage()).start();
    const { page } = await openApp(context, standIn, standIn.pageUrl(), recordMedia);
    await standIn.channelReady();
    return await body({ standIn, page, server });
  } finally {
    await context.close();
    await standIn.stop();
  }
}

// The call information comes when the app opens; the user clicks later. The
// app loads the segmentation meanwhile: the measurement starts once its
// model file has arrived and the app had a moment to set it up.
async function setBackground(standIn, page, name) {
  standIn.send({ phoneCallInfo: { name: 'Bench', ownName: OWN, videoBackground: name } });
  await waitFor(() => standIn.logLines().some((l) => l.message.includes('phoneCallInfo')), 'the call information');
  if (name === 'none')
    return;
  await waitFor(() => page.evaluate(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('.tflite'))), 'the model', 60000);
  await new Promise((r) => setTimeout(r, 5000));
}

// The toolbar takes real pointer clicks only (a script's click() starts
// nothing): the page notes the time of the user's click as it arrives.
async function clickToFirstSentFrame(page) {
  await page.evaluate(() => document.addEventListener('click', () => { window.__clickAt ??= performance.now(); }, { capture: true }));
  const sentAt = page.evaluate(firstSentFrame);
  await page.locator('[data-test=camera-start]').click();
  return (await sentAt) - (await page.evaluate(() => window.__clickAt));
}

// In the app page: the time the own publication sent its first frame.
function firstSentFrame() {
  return new Promise((resolve) => {
    const poll = async () => {
      for (const pc of window.__pcs) {
        let sent = 0;
        (await pc.getStats()).forEach((s) => { if (s.type === 'outbound-rtp' && s.kind === 'video') sent = s.framesSent || 0; });
        if (sent > 0)
          return resolve(performance.now());
      }
      setTimeout(poll, 5);
    };
    poll();
  });
}

function firstDecodedFrame(startedAt) {
  return new Promise((resolve) => {
    const poll = async () => {
      for (const pc of window.__pcs) {
        let decoded = 0;
        (await pc.getStats()).forEach((s) => { if (s.type === 'inbound-rtp' && s.kind === 'video') decoded = s.framesDecoded || 0; });
        if (decoded > 0)
          return resolve(Date.now() - startedAt);
      }
      setTimeout(poll, 5);
    };
    poll();
  });
}

async function cameraStart(browser, background) {
  const times = [];
  for (let i = 0; i < ROUNDS; ++i) {
    times.push(await session(browser, async ({ standIn, page }) => {
      await setBackground(standIn, page, background);
      return clickToFirstSentFrame(page);
    }));
  }
  return times;
}

async function subscription(browser) {
  const times = [];
  for (let i = 0; i < ROUNDS; ++i) {
    times.push(await session(browser, async ({ standIn, page, server }) => {
      const media = 'phonecalls/phonecall-1/media/media-20';
      server.heldCandidates = [];
      const sdp = await server.page.evaluate((m) => window.makeOffer(m), media);
      await waitFor(() => server.heldCandidates.length > 0, 'server candidates');
      const held = server.heldCandidates;
      server.heldCandidates = null;
      const startedAt = await page.evaluate(() => Date.now());
      standIn.send({
        addMedia: {
          media: { name: media, participant: OWN, subscribeVideo: { publisher: 'phonecalls/phonecall-1/media/media-5' } },
          publisherMedia: { name: 'phonecalls/phonecall-1/media/media-5', participant: 'users/user-2', publishCamera: {} },
          display_name: 'Other',
        },
      });
      for (const { candidate } of held)
        standIn.send({ candidateEvent: { media, candidate } });
      standIn.send({ offerEvent: { media, sdp } });
      return page.evaluate(firstDecodedFrame, startedAt);
    }));
  }
  return times;
}

async function blurRate(browser) {
  return session(browser, async ({ standIn, page }) => {
    await setBackground(standIn, page, 'blur');
    await clickToFirstSentFrame(page);
    const frames = () => page.evaluate(async () => {
      let count = 0;
      let width = 0;
      (await window.__pcs[0].getStats()).forEach((s) => { if (s.type === 'media-source' && s.kind === 'video') { count = s.frames || 0; width = s.width; } });
      return { count, width, at: performance.now() };
    });
    // Past the start-up of the segmentation.
    await waitFor(async () => (await frames()).count > 30, 'processed frames', 60000);
    const first = await frames();
    await new Promise((r) => setTimeout(r, 30000));
    const last = await frames();
    const ways = standIn.logLines().map((l) => l.message).filter((m) => m.includes('background effect:'));
    return { fps: (last.count - first.count) / ((last.at - first.at) / 1000), width: last.width, ways };
  });
}

const browser = await launchBrowser();
try {
  const load = () => loadavg()[0].toFixed(1);
  const none = await cameraStart(browser, 'none');
  console.log(`camera click to first sent frame, "none": median ${median(none).toFixed(0)} ms (${none.map((t) => t.toFixed(0)).join(', ')}) goal < 700 ms, load ${load()}`);
  const blur = await cameraStart(browser, 'blur');
  console.log(`camera click to first sent frame, "blur": median ${median(blur).toFixed(0)} ms (${blur.map((t) => t.toFixed(0)).join(', ')}) goal < 1500 ms, load ${load()}`);
  const sub = await subscription(browser);
  console.log(`AddMedia of a subscription to first decoded frame: median ${median(sub).toFixed(0)} ms (${sub.join(', ')}) goal < 500 ms, load ${load()}`);
  const rate = await blurRate(browser);
  console.log(`"blur" processing over 30 s: ${rate.fps.toFixed(1)} frames/s at width ${rate.width} goal >= 15, load ${load()}`);
  for (const way of rate.ways)
    console.log(`  the app: ${way}`);
} finally {
  await browser.close();
}
