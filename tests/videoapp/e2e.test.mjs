// The app against the client's own video app server (the real service with
// the built app tree): texts, the web channel to the published objects, the
// app's log frames and their records in the client's log database, the mute
// trigger and the end of the link; what the app's address leaves to others.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { once } from 'node:events';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';
import { launchBrowser, waitFor } from './support.mjs';

const hostPath = process.env.VX_BOWSER_HOST;

class Host {
  // language: the client's language, English without.
  constructor(language = '') {
    this.dir = mkdtempSync(join(tmpdir(), 'vx-bowserhost-'));
    this.lines = [];
    this.process = spawn(hostPath, [], {
      env: { ...process.env, VX_USERDIR: this.dir, QT_QPA_PLATFORM: 'offscreen', VX_LANGUAGE: language },
      stdio: ['pipe', 'pipe', 'inherit'],
    });
    createInterface({ input: this.process.stdout }).on('line', (line) => this.lines.push(line));
    this.exited = new Promise((resolve) => this.process.once('exit', (code, signal) => resolve({ code, signal })));
  }

  async url() {
    const line = await waitFor(() => this.lines.find((l) => l.startsWith('URL ')), 'the app URL');
    return line.slice(4);
  }

  command(text) {
    this.process.stdin.write(text + '\n');
  }

  // The app's records in the client's log database, read by the host.
  async records() {
    const from = this.lines.length;
    this.command('records');
    await waitFor(() => this.lines.slice(from).includes('RECORDS END'), 'the stored records');
    const answer = this.lines.slice(from);
    return answer.slice(0, answer.indexOf('RECORDS END')).filter((l) => l.startsWith('RECORD ')).map((l) => l.slice(7));
  }

  has(prefix) {
    return this.lines.filter((l) => l.startsWith(prefix));
  }

  // Ends the host; it must not have ended on its own before.
  async stop() {
    const ended = this.process.exitCode !== null || this.process.signalCode !== null;
    if (!ended)
      this.command('quit');
    const { code, signal } = await this.exited;
    rmSync(this.dir, { recursive: true, force: true });
    assert.ok(!ended && code === 0, `the host ended with code ${code}, signal ${signal}`);
  }
}

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

test('the app with the client\'s server: texts, channel calls, log frames, mute and close', { skip: !hostPath }, async () => {
  const host = new Host();
  const context = await browser.newContext();
  try {
    const url = await host.url();
    assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/[0-9a-f]{32}\/index\.html\?wsport=\d+&debug=false&token=[0-9a-f]{32}$/);
    const opener = await context.newPage();
    const [page] = await Promise.all([context.waitForEvent('page'), opener.evaluate((u) => { window.open(u, '_blank'); }, url)]);
    await waitFor(async () => (await page.title()) === 'vesmor Video Conference', 'the translated title');
    assert.equal(await page.locator('.hint').textContent(), 'Share your Screen or your Video image by clicking on one of the buttons below');

    // Channel calls reach the published objects; their frames are logged.
    await waitFor(() => host.has('LOG 0 ClientSocket view->client: qWebChannelMessage').length > 0, 'the channel start');
    await page.locator('[data-test=mute]').click();
    await waitFor(() => host.has('CALL mute').length === 1, 'mute');
    await page.locator('[data-test=camera-start]').click();
    await waitFor(() => host.has('CALL sendVideo').length === 1, 'sendVideo');
    await waitFor(() => host.has('CALL setCameraId ').length === 1, 'setCameraId');
    assert.notEqual(host.has('CALL setCameraId ')[0], 'CALL setCameraId ');
    await page.locator('[data-test=bring-client]').click();
    await waitFor(() => host.has('CALL quitVideoConference').length === 1, 'quitVideoConference');

    // The client's mute trigger.
    host.command('mute 1');
    await page.locator('[data-test=unmute]').waitFor();
    await waitFor(() => host.has('LOG 1 store [store] toggling mute to ON').length === 1, 'the mute log frame');
    // The app's own log lines are kept in the client's log database as
    // records of app "bowser", with the app's category and the level as Qt
    // numbers it (info 4, debug 0).
    await waitFor(async () => (await host.records()).includes('4|bowser|store|[store] toggling mute to ON'), 'the mute line in log.db');
    assert.ok((await host.records()).includes('0|bowser|ClientSocket|view->client: qWebChannelMessage'), 'the channel line in log.db');

    // The client closes its servers: the page closes.
    const closed = new Promise((resolve) => page.once('close', resolve));
    host.command('close');
    await closed;
  } finally {
    await context.close();
    await host.stop();
  }
});

// The client speaking German: the app's page shows the client's German texts.
test('the app in the client\'s language', { skip: !hostPath }, async () => {
  const host = new Host('de');
  const context = await browser.newContext();
  try {
    const url = await host.url();
    const opener = await context.newPage();
    const [page] = await Promise.all([context.waitForEvent('page'), opener.evaluate((u) => { window.open(u, '_blank'); }, url)]);
    await waitFor(async () => (await page.title()) === 'vesmor Videokonferenz', 'the German title');
    await page.locator('.hint').waitFor();
    assert.equal(await page.locator('.hint').textContent(),
      'Teilen Sie Ihren Bildschirm oder Ihr Videobild mit einer der Schaltflächen unten');
    assert.equal(await page.locator('[data-test=mute] .tooltip').textContent(), 'Mikrofon stummschalten');
    assert.equal(await page.locator('[data-test=camera-start] .tooltip').textContent(), 'Kamera einschalten');
    if (process.env.VX_SCREENSHOT_DIR)
      await page.screenshot({ path: join(process.env.VX_SCREENSHOT_DIR, 'videoapp-de.png') });
  } finally {
    await context.close();
    await host.stop();
  }
});

// The app's address opens the app once. The browser keeps nothing that it
// would hand to another program on 127.0.0.1, no other page can show the
// app in a frame, and a reload of the page finds its token spent: the page
// closes as at every end of the link.
test('the app\'s address leaves nothing to other pages and ports', { skip: !hostPath }, async () => {
  const host = new Host();
  const context = await browser.newContext();
  const seen = [];
  let appUrl = '';
  const foreign = http.createServer((req, res) => {
    seen.push({ url: req.url, cookie: req.headers.cookie });
    res.writeHead(200, { 'Content-Type': 'text/html' });
    res.end(req.url === '/frame'
      ? `<!doctype html><title>frame</title><iframe id="app" src="${appUrl.replaceAll('&', '&amp;')}"></iframe>`
      : '<!doctype html><title>other</title>');
  });
  foreign.listen(0, '127.0.0.1');
  await once(foreign, 'listening');
  const foreignBase = `http://127.0.0.1:${foreign.address().port}`;
  try {
    appUrl = await host.url();
    const opener = await context.newPage();
    const [page] = await Promise.all([context.waitForEvent('page'), opener.evaluate((u) => { window.open(u, '_blank'); }, appUrl)]);
    await waitFor(async () => (await page.title()) === 'vesmor Video Conference', 'the app');
    await waitFor(() => host.has('LOG 0 ClientSocket view->client: qWebChannelMessage').length > 0, 'the app connected');

    assert.deepEqual(await context.cookies(), []);
    await opener.goto(foreignBase + '/');
    // The browser may also ask for the page's icon, whenever it likes.
    assert.deepEqual(seen.filter((r) => r.url !== '/favicon.ico').map((r) => r.url), ['/']);
    assert.equal(seen[0].cookie, undefined);

    // The frame gets no app: the browser refuses to show it.
    await opener.goto(foreignBase + '/frame');
    const frame = await waitFor(() => opener.frames().find((f) => f !== opener.mainFrame()), 'the frame');
    await frame.waitForLoadState('load');
    const shown = await frame.evaluate(() => !!document.querySelector('#app')).catch(() => false);
    assert.equal(shown, false, 'the app shows inside another page');
    assert.ok(seen.every((r) => r.cookie === undefined));

    const closed = new Promise((resolve) => page.once('close', resolve));
    await page.reload().catch(() => {});
    await closed;
  } finally {
    await context.close();
    foreign.closeAllConnections();
    await new Promise((resolve) => foreign.close(resolve));
    await host.stop();
  }
});
