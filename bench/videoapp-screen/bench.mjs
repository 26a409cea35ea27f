// Call screen timings in headless Chromium against the stand-in link of the
// browser tests, with six connected camera streams from the media server
// page: the longest task on the app's main thread while one stream at a
// time goes and a new one comes (50 rounds, from the browser's trace), and
// the time from a stream's "connected" to its first frame painted in the
// grid (median and worst over the rounds).
// Run: build/bench/videoapp-screen/bench_videoapp_screen   (prints the figures)
import { loadavg } from 'node:os';
import { StandIn, launchBrowser, openApp, waitFor } from '../../tests/videoapp/support.mjs';
import { MediaServer, recordMedia } from '../../tests/videoapp/peers.mjs';

const OWN = 'users/user-1';
const CALL = 'phonecalls/phonecall-1/media/';
const STREAMS = 6;
const ROUNDS = Number(process.env.VX_BENCH_ROUNDS || 50);

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

// In the app page: the first painted frame of every grid video, and the
// time each peer connection reported "connected" (kept by recordMedia).
function watchFrames() {
  window.__firstFrame = {};
  const seen = new WeakSet();
  const hook = () => {
    for (const video of document.querySelectorAll('.grid .tile[data-media] video')) {
      if (seen.has(video))
        continue;
      seen.add(video);
      const media = video.closest('.tile').dataset.media;
      video.requestVideoFrameCallback(() => { window.__firstFrame[media] = performance.now(); });
    }
  };
  // A mutation observer set up this early never sees the app's document.
  setInterval(hook, 5);
}

let serial = 0;
async function addStream(standIn, server, page) {
  const index = ++serial;
  const media = CALL + 'sub-' + index;
  const publisher = CALL + 'pub-' + index;
  const pcIndex = await page.evaluate(() => window.__pcs.length);
  standIn.send({
    addMedia: {
      media: { name: media, participant: OWN, subscribeVideo: { publisher } },
      publisherMedia: { name: publisher, participant: 'users/user-' + (index + 1), publishCamera: {} },
      display_name: 'Person ' + index,
    },
  });
  await server.offerSubscription(media);
  return { media, pcIndex };
}

async function firstFrameDelay(page, { media, pcIndex }) {
  await waitFor(() => page.evaluate((m) => m in window.__firstFrame, media), 'the first frame of ' + media, 60000);
  return page.evaluate(([m, i]) => {
    const connected = window.__pcs[i].__states.find((s) => s[0] === 'connected')[1];
    return { total: window.__firstFrame[m] - connected, cell: window.__tileTimes[m] - connected, frame: window.__firstFrame[m] - window.__tileTimes[m] };
  }, [media, pcIndex]);
}

// The longest "RunTask" on the main thread of the renderer that shows the app.
function longestTask(trace, appUrlPart) {
  const events = JSON.parse(trace.toString()).traceEvents;
  const pids = new Set();
  for (const e of events) {
    const frames = e.args && e.args.data && e.args.data.frames;
    if (frames)
      frames.filter((f) => (f.url || '').includes(appUrlPart)).forEach((f) => pids.add(f.processId));
  }
  const mains = new Set(events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain' && pids.has(e.pid))
    .map((e) => e.pid + ':' + e.tid));
  const tasks = events.filter((e) => e.ph === 'X' && e.name === 'RunTask' && mains.has(e.pid + ':' + e.tid))
    .sort((a, b) => b.dur - a.dur);
  // What the longest tasks spent their time on: their longest inner event.
  const inside = (task) => {
    const key = task.pid + ':' + task.tid;
    let top = null;
    for (const e of events) {
      if (e.ph === 'X' && e !== task && e.pid + ':' + e.tid === key && e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur
          && (!top || e.dur > top.dur))
        top = e;
    }
    const data = top && top.args && top.args.data;
    const where = data && data.functionName !== undefined ? ` ${data.functionName || '(anonymous)'} ${(data.url || '').split('/').pop()}:${data.lineNumber}` : '';
    return top ? `${top.name}${where} ${(top.dur / 1000).toFixed(1)} ms` : 'nothing traced inside';
  };
  const top = tasks.slice(0, 3).map((t) => `${(t.dur / 1000).toFixed(1)} ms (${inside(t)})`);
  const topCpu = [...tasks].sort((a, b) => (b.tdur || 0) - (a.tdur || 0)).slice(0, 3)
    .map((t) => `${((t.tdur || 0) / 1000).toFixed(1)} ms (${inside(t)})`);
  // Thread time leaves out the time the thread waited for a core: on a
  // loaded machine the wall time of a task holds other programs' work too.
  const longestCpu = tasks.reduce((most, t) => Math.max(most, (t.tdur || 0) / 1000), 0);
  return { longest: tasks.length ? tasks[0].dur / 1000 : 0, longestCpu, top, topCpu, count: tasks.length };
}

async function run() {
  const load = loadavg()[0].toFixed(1);
  const browser = await launchBrowser();
  const standIn = await new StandIn().start();
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  // The media server in a context of its own keeps its work off the app's renderer.
  const serverContext = await browser.newContext();
  try {
    const server = await new MediaServer(standIn, await serverContext.newPage()).start();
    await context.addInitScript(watchFrames);
    const { page } = await openApp(context, standIn, standIn.pageUrl(), recordMedia);
    await standIn.channelReady();
    standIn.send({ phoneCallInfo: { name: 'Bench', ownName: OWN, videoBackground: 'none' } });
    let shown = [];
    for (let i = 0; i < STREAMS; ++i)
      shown.push(await addStream(standIn, server, page));
    await waitFor(() => page.evaluate((n) => document.querySelectorAll('.grid .tile video').length === n, STREAMS), 'six streams', 60000);
    const delays = [];
    for (const s of shown)
      delays.push(await firstFrameDelay(page, s));

    await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    for (let round = 0; round < ROUNDS; ++round) {
      const [gone, ...kept] = shown;
      standIn.send({ removeMedia: { mediaId: gone.media } });
      await waitFor(() => page.evaluate((m) => !document.querySelector(`.tile[data-media="${m}"]`), gone.media), 'the stream to go');
      const added = await addStream(standIn, server, page);
      delays.push(await firstFrameDelay(page, added));
      shown = [...kept, added];
    }
    const trace = await browser.stopTracing();
    const tasks = longestTask(trace, '/index.html');
    const totals = delays.map((d) => d.total);
    const sorted = [...totals].sort((a, b) => a - b);
    console.log(`load average ${load} at the start; ${STREAMS} streams, ${ROUNDS} rounds of one stream going and one coming`);
    console.log(`longest main-thread task: ${tasks.longest.toFixed(1)} ms wall, ${tasks.longestCpu.toFixed(1)} ms thread time, of ${tasks.count} tasks (goal: none over 50 ms)`);
    console.log(`  longest three (wall): ${tasks.top.join('; ')}`);
    console.log(`  longest three (thread time): ${tasks.topCpu.join('; ')}`);
    console.log(`connected to first painted frame: median ${median(totals).toFixed(0)} ms, worst ${sorted.at(-1).toFixed(0)} ms over ${delays.length} streams (goal: within 1100 ms)`);
    console.log(`  of which connected to cell shown: median ${median(delays.map((d) => d.cell)).toFixed(0)} ms; cell shown to first frame: median ${median(delays.map((d) => d.frame)).toFixed(0)} ms`);
    // Where the worst streams lost their time: the cell's wait or the video's.
    const worst = [...delays].sort((a, b) => b.total - a.total).slice(0, 3)
      .map((d) => `${d.total.toFixed(0)} ms (cell ${d.cell.toFixed(0)}, frame ${d.frame.toFixed(0)})`);
    console.log(`  the worst three: ${worst.join('; ')}; longest wait for the cell ${Math.max(...delays.map((d) => d.cell)).toFixed(0)} ms, for the frame ${Math.max(...delays.map((d) => d.frame)).toFixed(0)} ms`);
  } finally {
    await context.close();
    await serverContext.close();
    await standIn.stop();
    await browser.close();
  }
}

await run();
