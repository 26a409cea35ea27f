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

async function publishWith(background, body, { customPicture, browser: own, beforeCamera } = {}) {
  const standIn = await new StandIn().start();
  standIn.customPicture = customPicture;
  const context = await (own || browser).newContext();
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
    if (beforeCamera)
      await beforeCamera(page);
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

// A camera with a person on a fine checkerboard: a head and a neck in skin
// colour, dark hair, a shirt with narrow stripes. The segmentation finds the
// person; the checkerboard and the stripes carry the fine detail that the
// blur must take from the background and leave on the person.
const personFrame = { width: 640, height: 480 };
function personPixel(x, y) {
  const inEllipse = (cx, cy, rx, ry) => ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1;
  if (inEllipse(320, 165, 80, 45) && y <= 165)
    return [58, 42, 26];
  if (inEllipse(320, 230, 75, 95) || (x >= 290 && x < 350 && y >= 300 && y < 360))
    return [224, 176, 144];
  if (inEllipse(320, 500, 200, 150))
    return Math.floor(y / 4) % 2 ? [40, 70, 140] : [90, 130, 200];
  return (Math.floor(x / 8) + Math.floor(y / 8)) % 2 ? [106, 122, 138] : [200, 192, 176];
}

function writePersonY4m(path) {
  const { width, height } = personFrame;
  const luma = Buffer.alloc(width * height);
  const cb = Buffer.alloc(width * height / 4);
  const cr = Buffer.alloc(width * height / 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const [r, g, b] = personPixel(x, y);
      luma[y * width + x] = Math.round(0.299 * r + 0.587 * g + 0.114 * b);
      if (x % 2 === 0 && y % 2 === 0) {
        const i = (y / 2) * (width / 2) + x / 2;
        cb[i] = Math.round(128 - 0.168736 * r - 0.331264 * g + 0.5 * b);
        cr[i] = Math.round(128 + 0.5 * r - 0.418688 * g - 0.081312 * b);
      }
    }
  }
  const parts = [Buffer.from(`YUV4MPEG2 W${width} H${height} F30:1 Ip A1:1 C420jpeg\n`)];
  for (let i = 0; i < 10; ++i)
    parts.push(Buffer.from('FRAME\n'), luma, cb, cr);
  writeFileSync(path, Buffer.concat(parts));
}

// Runs in the app page: the camera's frame and the published one, compared
// in regions of the frame (x, y, width, height): the fine detail left (the
// energy of neighbouring pixels' differences, published over camera) and
// the mean difference of the pixels.
async function compareRegions(regions) {
  const grab = async (stream) => {
    const video = document.createElement('video');
    video.muted = true;
    video.srcObject = stream;
    await video.play();
    await new Promise((r) => video.requestVideoFrameCallback(() => r()));
    const c = document.createElement('canvas');
    c.width = video.videoWidth;
    c.height = video.videoHeight;
    const ctx = c.getContext('2d', { willReadFrequently: true });
    ctx.drawImage(video, 0, 0);
    video.srcObject = null;
    return ctx;
  };
  const published = window.__pcs[0].getSenders()[0].track;
  const camera = await grab(window.__gum.streams[0]);
  const sent = await grab(new MediaStream([published]));
  const luma = (d, i) => 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2];
  const energy = (d, w, h) => {
    let sum = 0;
    for (let y = 0; y < h - 1; ++y) {
      for (let x = 0; x < w - 1; ++x) {
        const i = (y * w + x) * 4;
        sum += (luma(d, i) - luma(d, i + 4)) ** 2 + (luma(d, i) - luma(d, i + 4 * w)) ** 2;
      }
    }
    return sum;
  };
  const result = { width: sent.canvas.width, height: sent.canvas.height };
  for (const [name, [x, y, w, h]] of Object.entries(regions)) {
    const a = camera.getImageData(x, y, w, h).data;
    const b = sent.getImageData(x, y, w, h).data;
    let difference = 0;
    for (let i = 0; i < a.length; i += 4)
      difference += Math.abs(luma(a, i) - luma(b, i));
    result[name] = { detail: energy(b, w, h) / energy(a, w, h), difference: difference / (w * h) };
  }
  return result;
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

describe('blur', () => {
  let personBrowser;
  let personDir;
  before(async () => {
    personDir = mkdtempSync(join(tmpdir(), 'vx-videoapp-'));
    writePersonY4m(join(personDir, 'person.y4m'));
    personBrowser = await launchBrowser([`--use-file-for-fake-video-capture=${join(personDir, 'person.y4m')}`]);
  });
  after(async () => {
    await personBrowser.close();
    rmSync(personDir, { recursive: true, force: true });
  });

  // Far from the person: the top corners; on the person: the face and the
  // striped shirt, away from their outlines.
  const regions = {
    backgroundLeft: [16, 16, 128, 112], backgroundRight: [496, 16, 128, 112],
    face: [285, 190, 70, 80], shirt: [250, 400, 140, 64],
  };
  const blurred = (r) => ['backgroundLeft', 'backgroundRight'].every((k) => r[k].detail < 0.2);
  // The face is one colour: only its pixels are compared.
  const sharp = (r) => r.shirt.detail > 0.7 && ['face', 'shirt'].every((k) => r[k].difference < 12);

  // The person comes through sharp, and the app settles on a way that holds
  // its frame rate: on a processor slowed from before the camera starts, a
  // cheaper one than the first.
  const cases = [
    { name: 'the background loses its detail, the person keeps it', throttle: 1 },
    { name: 'a slowed processor: a cheaper way, still blurred around a sharp person', throttle: 10 },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const slowDown = async (page) => {
        await (await page.context().newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate: c.throttle });
      };
      await publishWith('blur', async ({ standIn, page }) => {
        let last;
        await waitFor(async () => {
          last = await page.evaluate(compareRegions, regions);
          return blurred(last) && sharp(last);
        }, 'a blurred background around a sharp person').catch((error) => {
          throw new Error(error.message + ' ' + JSON.stringify(last));
        });
        assert.deepEqual([last.width, last.height], [personFrame.width, personFrame.height]);
        const effectLines = () => standIn.logLines().map((l) => l.message).filter((m) => m.includes('background effect:'));
        await waitFor(() => effectLines().some((m) => m.includes('background effect: mask on')), 'the chosen way in the log');
        const cheaper = effectLines().filter((m) => m.includes('taking a mask on'));
        if (c.throttle > 1)
          assert.ok(cheaper.length > 0, JSON.stringify(effectLines()));
      }, { browser: personBrowser, beforeCamera: slowDown });
    });
  }
});
