// The real client program with the video app: vesmor_Client signed in to the
// test server on a display of its own, in a call on the user's desk phone.
// The client opens the app through xdg-open (a recording wrapper on PATH
// notes its arguments), whose BROWSER hands the address to this test: a
// private launcher page that forwards to the app; the test opens the
// launcher's target with window.open from a page of its own. The
// media server's side of each peer connection is a second page, linked to
// the test server's media relay.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { chmodSync, copyFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import { launchBrowser, waitFor } from './support.mjs';
import { recordMedia } from './peers.mjs';
import { RelayPeer } from './relaypeer.mjs';

const clientPath = process.env.VX_CLIENT;
const serverPath = process.env.VX_TESTSERVER;
const signInScript = process.env.VX_AUTOSIGNIN;
// The demo's colleagues: the client syncs once its contact list is there.
const contacts = process.env.VX_CONTACTS;
const canRun = Boolean(clientPath && serverPath && signInScript && contacts && process.env.DISPLAY);

// A process whose standard output is kept line by line.
function run(command, args, options) {
  const child = spawn(command, args, { stdio: ['ignore', 'pipe', 'inherit'], ...options });
  child.lines = [];
  createInterface({ input: child.stdout }).on('line', (line) => child.lines.push(line));
  child.ended = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  return child;
}

async function end(child) {
  if (child.exitCode === null && child.signalCode === null)
    child.kill('SIGTERM');
  return child.ended;
}

// Takes the addresses the client's browser hand-off passes on, and serves
// the page the app is opened from.
class HandOff {
  constructor() {
    this.opened = [];
    this.server = http.createServer((req, res) => {
      if (req.method === 'POST' && req.url === '/open') {
        let body = '';
        req.on('data', (chunk) => { body += chunk; });
        req.on('end', () => {
          this.opened.push(body.trim());
          res.end('ok');
        });
        return;
      }
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end('<!doctype html><title>opener</title>');
    });
  }

  async start() {
    this.server.listen(0, '127.0.0.1');
    await once(this.server, 'listening');
    this.port = this.server.address().port;
    return this;
  }

  get pageUrl() {
    return `http://127.0.0.1:${this.port}/opener`;
  }

  async stop() {
    this.server.closeAllConnections();
    await new Promise((r) => this.server.close(r));
  }
}

let dir;
let server;
let client;
let handOff;
let browser;
let relayPort;

before(async () => {
  if (!canRun)
    return;
  dir = mkdtempSync(join(tmpdir(), 'vx-videoapp-client-'));
  handOff = await new HandOff().start();
  server = run(serverPath, ['--signin', '--media', '--contacts', contacts]);
  const ready = await waitFor(() => server.lines.find((l) => l.startsWith('READY ')) || server.exitCode !== null, 'the test server');
  assert.equal(typeof ready, 'string', 'the test server ended');
  const host = server.lines.find((l) => l.startsWith('SIGNIN ')).slice(7);
  relayPort = Number(server.lines.find((l) => l.startsWith('MEDIA ')).slice(6));
  const ca = join(dir, 'ca.pem');
  copyFileSync(ready.split(' ')[2], ca);

  // The client trusts the test CA through its system trust store, as a
  // deployment with a private CA would: a mount namespace shows the
  // certificate directory with the CA added.
  const certs = join(dir, 'certs');
  cpSync('/etc/ssl/certs', certs, { recursive: true, verbatimSymlinks: true });
  const hash = execFileSync('openssl', ['x509', '-hash', '-noout', '-in', ca]).toString().trim();
  copyFileSync(ca, join(certs, hash + '.0'));

  // The browser xdg-open starts: the sign-in is followed like a browser
  // whose user is signed in already; any other address goes to the test.
  const browserScript = join(dir, 'browser.sh');
  writeFileSync(browserScript, `#!/bin/sh
case "$1" in
  https://${host}/*) exec curl -fsS -L --max-redirs 5 --cacert '${ca}' -o /dev/null "$1" ;;
esac
exec curl -fsS -o /dev/null --data-binary "$1" 'http://127.0.0.1:${handOff.port}/open'
`);
  chmodSync(browserScript, 0o755);
  // Every command line xdg-open is given, noted before the real one runs.
  const bin = join(dir, 'bin');
  mkdirSync(bin);
  writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh
printf '%s\\n' "$*" >> '${join(dir, 'xdg-open.log')}'
exec /usr/bin/xdg-open "$@"
`);
  chmodSync(join(bin, 'xdg-open'), 0o755);
  // No desktop and no registered scheme handler: xdg-open turns to $BROWSER.
  const xdg = join(dir, 'xdg');
  const runtime = join(dir, 'runtime');
  mkdirSync(xdg);
  mkdirSync(runtime, { mode: 0o700 });
  const env = { ...process.env, PATH: `${bin}:${process.env.PATH}`, VX_USERDIR: join(dir, 'user'), BROWSER: browserScript, XDG_RUNTIME_DIR: runtime,
    XDG_DATA_HOME: xdg, XDG_DATA_DIRS: xdg, XDG_CONFIG_HOME: xdg, XDG_CONFIG_DIRS: xdg,
    QT_QPA_PLATFORM: 'xcb', QT_QUICK_BACKEND: 'software' };
  delete env.XDG_CURRENT_DESKTOP;
  delete env.DESKTOP_SESSION;
  delete env.FONTCONFIG_PATH;
  mkdirSync(env.VX_USERDIR);
  client = run('unshare', ['-rm', 'sh', '-c', 'mount --bind "$0" /etc/ssl/certs && exec "$@"', certs, clientPath,
    '--server', host, '--script', signInScript], { env });
  browser = await launchBrowser();
});

after(async () => {
  if (!canRun)
    return;
  await browser?.close();
  const clientEnd = client ? await end(client) : null;
  if (server)
    await end(server);
  await handOff?.stop();
  rmSync(dir, { recursive: true, force: true });
  assert.ok(!clientEnd || clientEnd.code === 0 || clientEnd.signal === 'SIGTERM', `the client ended with ${JSON.stringify(clientEnd)}`);
});

// Video frames decoded in the app, over all its peer connections.
const decodedInApp = (page) => page.evaluate(async () => {
  let decoded = 0;
  for (const pc of window.__pcs) {
    (await pc.getStats()).forEach((s) => { if (s.type === 'inbound-rtp' && s.kind === 'video') decoded += s.framesDecoded || 0; });
  }
  return decoded;
});

test('the client subscribes to an announced publication and publishes the camera through the app', { skip: !canRun }, async () => {
  const context = await browser.newContext();
  await context.addInitScript(recordMedia);
  const peer = await new RelayPeer(relayPort, await context.newPage(), handOff.pageUrl).start();
  try {
    // Signed in and in the call.
    await waitFor(() => peer.of('ready').length > 0 || client.exitCode !== null, 'the client in its call')
      .catch((error) => { throw new Error(`${error.message}; the client printed last:\n${client.lines.slice(-40).join('\n')}`); });
    assert.equal(client.exitCode, null, 'the client ended');

    // Another participant's camera: the client subscribes and opens the app.
    const publication = await peer.announce('users/user-7');
    await waitFor(() => peer.of('created').some((f) => f.kind === 'subscribe'), 'the subscription');
    assert.equal(peer.of('created').find((f) => f.kind === 'subscribe').publisher, publication);
    await waitFor(() => handOff.opened.length > 0, 'the app address from the client');
    // No program is given the token: xdg-open and the browser get a
    // launcher page in the private runtime folder, readable by the user only.
    const launcher = handOff.opened[0];
    assert.match(launcher, /^file:\/\/\/.*\/runtime\/vesmor-video-[0-9a-f]+\.html$/);
    // The sign-in's address went the same way before.
    const xdgOpened = readFileSync(join(dir, 'xdg-open.log'), 'utf8').trim().split('\n');
    assert.deepEqual(xdgOpened.filter((line) => line.includes('vesmor-video-')), [launcher]);
    const launcherFile = decodeURIComponent(new URL(launcher).pathname);
    assert.equal(statSync(launcherFile).mode & 0o777, 0o600);
    const forwarded = /<meta http-equiv="refresh" content="0;url=([^"]+)">/.exec(readFileSync(launcherFile, 'utf8'));
    assert.ok(forwarded, 'the launcher forwards');
    const url = forwarded[1].replaceAll('&amp;', '&');
    assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/index\.html\?.*token=[0-9a-f]{32}$/);
    const token = new URL(url).searchParams.get('token');
    for (const line of [...xdgOpened, ...handOff.opened])
      assert.ok(!line.includes(token), 'a command line holds the token');

    const opener = await context.newPage();
    await opener.goto(handOff.pageUrl);
    const [page] = await Promise.all([context.waitForEvent('page'), opener.evaluate((u) => { window.open(u, '_blank'); }, url)]);
    await page.waitForLoadState('domcontentloaded');
    // Once the app is connected the launcher is gone.
    await waitFor(() => !existsSync(launcherFile), 'the launcher removed');

    // The peer's offer is answered by the app, through the client.
    // A client that lost its connection on the way subscribes anew: the
    // subscription that counts is the one the app answered.
    const answered = () => peer.of('created').filter((f) => f.kind === 'subscribe')
      .find((c) => peer.of('answer').some((a) => a.media === c.media));
    await waitFor(answered, 'the app\'s answer at the peer');
    const subscription = answered();
    assert.equal(subscription.publisher, publication);
    await waitFor(async () => (await decodedInApp(page)) > 5, 'decoded frames in the app');
    await page.locator(`.tile[data-media="${subscription.media}"]`).waitFor();

    // The publisher leaves: the client withdraws the stream from the app.
    peer.withdraw(publication);
    await page.locator(`.tile[data-media="${subscription.media}"]`).waitFor({ state: 'detached' });
    await waitFor(() => page.evaluate(() => window.__pcs.every((pc) => pc.connectionState === 'closed')), 'the subscription closed');

    // The own camera: the click reaches the client, whose publication leads
    // to the app's offer, answered by the peer; frames arrive there.
    await page.locator('[data-test=camera-start]').click();
    await waitFor(() => peer.of('created').some((f) => f.kind === 'publishCamera'), 'the camera publication');
    const camera = peer.of('created').find((f) => f.kind === 'publishCamera');
    await waitFor(() => peer.of('offer').some((f) => f.media === camera.media), 'the app\'s camera offer');
    const offer = peer.of('offer').find((f) => f.media === camera.media);
    assert.ok(offer.sdp.includes('m=video'));
    assert.ok(!offer.sdp.includes('urn:3gpp:video-orientation'));
    let inbound = null;
    await waitFor(async () => { inbound = await peer.inbound(camera.media); return inbound?.framesDecoded > 5; }, 'camera frames at the peer')
      .catch((error) => { throw new Error(error.message + ' ' + JSON.stringify(inbound)); });
    assert.ok(peer.of('candidate').some((f) => f.media === camera.media), 'the app\'s candidates relayed');
    assert.deepEqual(peer.errors, []);
  } catch (error) {
    // What the client and the peer saw of the media, for the failure.
    const media = client.lines.filter((l) => /[Mm]edia|[Bb]owser|offer|answer/.test(l)).slice(-40);
    error.message += `\npeer got: ${peer.received.map((f) => f.type + (f.kind ? ':' + f.kind : '')).join(' ')}`
      + `\nthe client's media lines:\n${media.join('\n')}`;
    throw error;
  } finally {
    peer.close();
    await context.close();
  }
});
