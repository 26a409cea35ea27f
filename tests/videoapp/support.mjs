// Test support for the video app: the built bundle served by a small
// stand-in of the client (HTTP, "/translations", the websocket with its
// frames and a web channel server), and headless Chromium.
import { createRequire, register } from 'node:module';
import { once } from 'node:events';
import { readFileSync, existsSync } from 'node:fs';
import http from 'node:http';
import { extname, join, normalize, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export const videoappDir = process.env.VX_VIDEOAPP_DIR || resolve(import.meta.dirname, '../../videoapp');
export const bowserDir = process.env.VX_BOWSER_DIR || resolve(import.meta.dirname, '../../build/videoapp/bowser');
const require = createRequire(join(videoappDir, 'package.json'));
export const { chromium } = require('playwright-core');
const { WebSocketServer } = require('ws');
// The frame code the build made (beside the bundle unless named), which the
// app's modules import as "vx-frames".
export const framesFile = process.env.VX_FRAMES_JS || resolve(bowserDir, '../generated/frames.js');
register('./frameshook.mjs', import.meta.url, {
  data: { framesUrl: pathToFileURL(framesFile).href, packageUrl: pathToFileURL(join(videoappDir, 'package.json')).href },
});
const frames = await import('vx-frames');
export const { vx } = frames;
export const ClientToBowser = vx.proto.webrtcview.ClientToBowser;
export const BowserToClient = vx.proto.webrtcview.BowserToClient;
export const LogLevel = vx.proto.adapter.LogMessage.LogLevel;

// How long a wait may take before it fails. The cases run beside other
// builds and tests on a shared or small machine, where Chromium's start-up,
// the peer connections and the segmentation's first frames take many times
// as long as on a quiet one: the limit only ends a wait that is stuck, it
// is not a measure of speed.
export const WAIT_MS = 120000;

// Waits until the condition holds (polling), or fails with the message.
export async function waitFor(condition, message, timeoutMs = WAIT_MS) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await condition();
    if (value)
      return value;
    if (Date.now() > deadline)
      throw new Error('timed out waiting for ' + message);
    await new Promise((r) => setTimeout(r, 50));
  }
}

const contentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.jpg': 'image/jpeg', '.png': 'image/png', '.woff2': 'font/woff2', '.woff': 'font/woff', '.json': 'application/json',
};

export const englishTexts = {
  vesmorVideoConference: 'vesmor Video Conference',
  sharingInfo: 'Share your Screen or your Video image by clicking on one of the buttons below',
  missingPermission: 'Please grant permission to access your camera and microphone',
  noCamOrMic: 'No camera or microphone found.',
  camOrMicInUse: 'The camera or microphone is already in use or unavailable.',
  errorAccessMedia: 'An error occurred while accessing media devices.',
  errorToastSummary: 'An error occured',
  screenShareFailed: 'getting Screen/Window failed',
  startCameraTooltip: 'Start your camera',
  stopCamera: 'Stop your camera',
  mute: 'Mute yourself',
  unmute: 'Unmute yourself',
  endCall: 'End the call',
  shareScreenTooltip: 'Share your screen',
  stopSharingScreen: 'Stop sharing your screen',
  bringClient: 'Bring client to front',
  showCameraSelection: 'Show camera selection',
  hideCameraSelection: 'Hide camera selection',
  selectOne: 'Please select one',
  replaceScreenshare: 'Someone else is sharing their screen. Do you really want to replace the screenshare?',
  screensharePreview: 'Screenshare preview',
  yes: 'Yes',
  cancel: 'Cancel',
};

// The server side of Qt's web channel protocol, for the objects the app uses.
class ChannelServer {
  constructor(send) {
    this.send = send;
    this.calls = [];
    this.cameraId = '';
    this.failing = new Set();
    this.handlers = {};
    this.objects = {
      VideoAppBridge: {
        methods: ['sendVideo', 'stopCamera', 'sendScreen', 'stopScreen', 'mute', 'unmute', 'hangupAllCalls',
          'quitVideoConference', 'lockToPortrait', 'lockToLandscape', 'setCameraId'],
        signals: [],
        properties: ['cameraId'],
      },
    };
  }

  describe() {
    const data = {};
    for (const [name, object] of Object.entries(this.objects)) {
      let index = 5;
      const signals = object.signals.map((s) => [s, index++]);
      const methods = object.methods.map((m) => [m, index++]);
      const properties = object.properties.map((p, i) => [i, p, [p + 'Changed', index++], this[p]]);
      data[name] = { methods, signals, properties, enums: {} };
    }
    return data;
  }

  onMessage(text) {
    const message = JSON.parse(text);
    switch (message.type) {
    case 3:
      this.send({ type: 10, id: message.id, data: this.describe() });
      break;
    case 6: {
      const objectDesc = this.describe()[message.object];
      let method = message.method;
      if (typeof method === 'number')
        method = objectDesc.methods.find((m) => m[1] === method)[0];
      this.calls.push({ object: message.object, method, args: message.args, at: Date.now() });
      if (message.object === 'VideoAppBridge' && method === 'setCameraId')
        this.cameraId = message.args[0];
      const handler = this.handlers[message.object + '.' + method];
      if (handler)
        handler(...message.args);
      if (this.failing.has(message.object + '.' + method))
        this.send({ type: 10, id: message.id });
      else
        this.send({ type: 10, id: message.id, data: null });
      break;
    }
    default:
      break;
    }
  }

  callsOf(name) {
    return this.calls.filter((c) => c.object + '.' + c.method === name);
  }
}

// The client's side of the app link, serving the bundle on 127.0.0.1.
export class StandIn {
  constructor({ texts = englishTexts, translationsStatus = 200, token = 'Tok3n+/=' } = {}) {
    this.texts = texts;
    this.translationsStatus = translationsStatus;
    this.token = token;
    this.received = [];
    this.socket = null;
    this.socketUrl = null;
    this.channel = null;
    this.server = http.createServer((req, res) => this.serve(req, res));
    this.wss = new WebSocketServer({ noServer: true });
    this.server.on('upgrade', (req, socket, head) => {
      const url = new URL(req.url, 'http://127.0.0.1');
      if (url.pathname !== '/socket') {
        socket.destroy();
        return;
      }
      this.wss.handleUpgrade(req, socket, head, (ws) => this.accept(ws, req));
    });
  }

  async start() {
    this.server.listen(0, '127.0.0.1');
    await once(this.server, 'listening');
    this.port = this.server.address().port;
    return this;
  }

  pageUrl(params = {}) {
    const query = new URLSearchParams({ wsport: String(this.port), debug: 'false', token: this.token, ...params });
    for (const [key, value] of Object.entries(params)) {
      if (value === undefined)
        query.delete(key);
    }
    return `http://127.0.0.1:${this.port}/index.html?${query}`;
  }

  serve(req, res) {
    const url = new URL(req.url, 'http://127.0.0.1');
    if (url.pathname === '/translations') {
      res.writeHead(this.translationsStatus, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
      res.end(this.translationsStatus === 200 ? JSON.stringify(this.texts, null, 4) : 'failed');
      return;
    }
    if (url.pathname === '/opener') {
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<!doctype html><title>opener</title>');
      return;
    }
    if (url.pathname.endsWith('assets/custom-1920x1080.jpg') && this.customPicture) {
      res.writeHead(200, { 'Content-Type': 'image/jpeg' });
      res.end(this.customPicture);
      return;
    }
    const file = normalize(join(bowserDir, decodeURIComponent(url.pathname)));
    if (!file.startsWith(bowserDir) || !existsSync(file)) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': contentTypes[extname(file)] || 'application/octet-stream' });
    res.end(readFileSync(file));
  }

  accept(ws, req) {
    this.socket = ws;
    this.socketUrl = req.url;
    this.channel = new ChannelServer((message) => this.send({ qWebChannelMessage: { json_payload: JSON.stringify(message) } }));
    if (this.onChannel)
      this.onChannel(this.channel);
    ws.on('message', (data) => {
      const frame = BowserToClient.decode(new Uint8Array(data));
      this.received.push(frame);
      if (frame.msg === 'qWebChannelMessage')
        this.channel.onMessage(frame.qWebChannelMessage.json_payload);
      if (this.onFrame)
        this.onFrame(frame);
    });
    if (this.onConnection)
      this.onConnection(ws);
  }

  send(body) {
    this.socket.send(ClientToBowser.encode(ClientToBowser.create(body)).finish());
  }

  framesOf(kind) {
    return this.received.filter((f) => f.msg === kind);
  }

  logLines() {
    return this.framesOf('logmessage').map((f) => f.logmessage);
  }

  async channelReady() {
    await waitFor(() => this.channel && this.received.some((f) => f.msg === 'qWebChannelMessage'
      && JSON.parse(f.qWebChannelMessage.json_payload).type === 4), 'the web channel to initialise');
  }

  async stop() {
    for (const client of this.wss.clients)
      client.terminate();
    this.server.closeAllConnections();
    await new Promise((r) => this.server.close(r));
  }
}

export const chromiumArgs = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
  '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader',
  // No name outside the machine is looked up (Chromium asks for its sign-in
  // and update hosts even with background networking off).
  '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost',
];

// Playwright starts Chromium with a new empty profile of its own. Its
// contexts wait as long as waitFor does (Playwright's own default is 30 s
// for every locator wait, click and navigation).
export async function launchBrowser(extraArgs = []) {
  const browser = await chromium.launch({
    executablePath: process.env.VX_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...chromiumArgs, ...extraArgs],
  });
  const newContext = browser.newContext.bind(browser);
  browser.newContext = async (options) => {
    const context = await newContext(options);
    context.setDefaultTimeout(WAIT_MS);
    context.setDefaultNavigationTimeout(WAIT_MS);
    return context;
  };
  return browser;
}

// Opens the app the way the client's browser hand-off does: window.open from
// a page of the test, so that the app's window may close itself.
export async function openApp(context, standIn, url, initScript) {
  const opener = await context.newPage();
  if (initScript)
    await context.addInitScript(initScript);
  await opener.goto(`http://127.0.0.1:${standIn.port}/opener`);
  const [page] = await Promise.all([
    context.waitForEvent('page'),
    opener.evaluate((u) => { window.open(u, '_blank'); }, url),
  ]);
  await page.waitForLoadState('domcontentloaded');
  return { page, opener };
}
