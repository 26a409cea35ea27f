// What the camera publication carries with each background: the camera
// track itself, or the composed canvas; with a picture, the sent frames
// show the picture cropped to the camera's shape, not stretched.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { StandIn, bowserDir, launchBrowser, openApp, waitFor } from './support.mjs';
import { MediaServer, recordMedia } from './peers.mjs';

const OWN = 'users/user-1';
const CAMERA = 'phonecalls/phonecall-1/media/media-11';

// A person-free camera: a plain grey 640x480 picture sequence.
function writeY4m(path) {
  const width = 640;
  const height = 480;
  const frame = Buffer.alloc(width * height * 3 / 2, 128);
  const parts = [Buffer.from(`YUV4MPEG2 W${width} H${height} F30:1 Ip A1:1 C420jpeg\n`)];
  for (let i = 0; i < 10; ++i)
    parts.push(Buffer.from('FRAME\n'), frame);
  writeFileSync(path, Buffer.concat(parts));
}

function builtInPicture(name) {
  const file = readdirSync(join(bowserDir, 'assets')).find((f) => f.startsWith(name + '-1920x1080') && f.endsWith('.jpg'));
  assert.ok(file, 'built-in picture ' + name);
  return '/assets/' + file;
}

let browser;
let dir;
before(async () => {
  dir = mkdtempSync(join(tmpdir(), 'vx-videoapp-'));
  writeY4m(join(dir, 'grey.y4m'));
  browser = await launchBrowser([`--use-file-for-fake-video-capture=${join(dir, 'grey.y4m')}`]);
});
after(async () => {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
});

async function publishWith(background, body, { customPicture } = {}) {
  const standIn = await new StandIn().start();
  standIn.customPicture = customPicture;
  const context = await browser.newContext();
  // Everything the app loads, the segmentation's files and fonts included,
  // comes from the client on 127.0.0.1.
  const foreign = [];
  context.on('request', (request) => {
    const url = new URL(request.url());
    if (!['data:', 'blob:'].includes(url.protocol) && url.hostname !== '127.0.0.1')
      foreign.push(request.url());
  });
  try {
    standIn.onChannel = (channel) => {
      channel.handlers['VideoAppBridge.sendVideo'] = () =>
        standIn.send({ addMedia: { media: { name: CAMERA, participant: OWN, publishCamera: {} }, display_name: 'Me' } });
    };
    const server = await new MediaServer(standIn, await context.newPage()).start();
    const { page } = await openApp(context, standIn, standIn.pageUrl(), recordMedia);
    await standIn.channelReady();
    standIn.send({ phoneCallInfo: { name: 'Erika', ownName: OWN, videoBackground: background } });
    await waitFor(() => standIn.logLines().some((l) => l.message.includes('phoneCallInfo')), 'the call information');
    await page.locator('[data-test=camera-start]').click();
    await waitFor(async () => ((await server.inbound(CAMERA)) || {}).framesDecoded > 0, 'decoded frames at the server');
    await body({ standIn, page, server });
    assert.deepEqual(foreign, []);
  } finally {
    await context.close();
    await standIn.stop();
  }
}

// Runs in the server page: the received frame and the picture drawn two
// ways (cropped to cover, stretched), sampled at the same places.
async function samplePixels([media, pictureUrl]) {
  const stream = window.peers[media].remoteStream;
  const video = document.createElement('video');
  video.muted = true;
  video.srcObject = stream;
  await video.play();
  await new Promise((r) => video.requestVideoFrameCallback(() => r()));
  const width = video.videoWidth;
  const height = video.videoHeight;
  const canvas = (draw) => {
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    const ctx = c.getContext('2d', { willReadFrequently: true });
    draw(ctx);
    return ctx;
  };
  const picture = new Image();
  picture.src = pictureUrl;
  await picture.decode();
  const pw = picture.naturalWidth;
  const ph = picture.naturalHeight;
  const scale = Math.max(width / pw, height / ph);
  const sw = width / scale;
  const sh = height / scale;
  const sent = canvas((ctx) => ctx.drawImage(video, 0, 0, width, height));
  const cropped = canvas((ctx) => ctx.drawImage(picture, (pw - sw) / 2, (ph - sh) / 2, sw, sh, 0, 0, width, height));
  const stretched = canvas((ctx) => ctx.drawImage(picture, 0, 0, width, height));
  const points = [[0.04, 0.5], [0.96, 0.5], [0.5, 0.06], [0.5, 0.94], [0.2, 0.2], [0.8, 0.8], [0.15, 0.85], [0.85, 0.15]];
  const at = (ctx, [x, y]) => Array.from(ctx.getImageData(Math.floor(x * width), Math.floor(y * height), 1, 1).data.slice(0, 3));
  const distance = (a, b) => a.reduce((sum, v, i) => sum + Math.abs(v - b[i]), 0) / 3;
  const toCropped = points.map((p) => distance(at(sent, p), at(cropped, p)));
  const toStretched = points.map((p) => distance(at(sent, p), at(stretched, p)));
  return { width, height, toCropped, toStretched };
}

describe('background', () => {
  test('"none" publishes the camera track itself', async () => {
    await publishWith('none', async ({ page }) => {
      assert.equal(await page.evaluate(() => window.__pcs[0].getSenders()[0].track === window.__gum.streams[0].getVideoTracks()[0]), true);
    });
  });

  for (const name of ['blur', 'gradient']) {
    test(`"${name}" publishes the composed canvas`, async () => {
      await publishWith(name, async ({ page }) => {
        assert.equal(await page.evaluate(() => {
          const track = window.__pcs[0].getSenders()[0].track;
          return track !== window.__gum.streams[0].getVideoTracks()[0] && track instanceof CanvasCaptureMediaStreamTrack;
        }), true);
      });
    });
  }

  const pictures = [
    { name: 'design', url: () => builtInPicture('design') },
    { name: 'custom', url: () => builtInPicture('workspace'), custom: true },
  ];
  for (const p of pictures) {
    test(`"${p.name}": the sent frames show the picture cropped, not stretched`, async () => {
      const url = p.url();
      const customPicture = p.custom ? readFileSync(join(bowserDir, url)) : undefined;
      await publishWith(p.name, async ({ server }) => {
        let last;
        await waitFor(async () => {
          last = await server.page.evaluate(samplePixels, [CAMERA, url]);
          return last.toCropped.every((d) => d < 40);
        }, 'the picture in the sent frames').catch((error) => {
          throw new Error(error.message + ' ' + JSON.stringify(last));
        });
        assert.equal(last.width / last.height, 4 / 3);
        const sum = (list) => list.reduce((a, b) => a + b, 0);
        assert.ok(sum(last.toStretched) > 2 * sum(last.toCropped), JSON.stringify(last));
      }, { customPicture });
    });
  }
});
