// The app's start: texts, the address it connects back to, the debug flag,
// the frames of the web channel and of logging, and the end of the link.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { LogLevel, StandIn, englishTexts, launchBrowser, openApp, waitFor } from './support.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser.close(); });

async function withApp(options, params, body) {
  const standIn = await new StandIn(options).start();
  const context = await browser.newContext();
  try {
    const { page } = await openApp(context, standIn, standIn.pageUrl(params));
    await body({ standIn, page, context });
  } finally {
    await context.close();
    await standIn.stop();
  }
}

describe('texts', () => {
  const markup = 'Konferenz <b>{name}</b> @ 100% | {0}';
  const cases = [
    { name: 'translated texts, shown as plain text', options: { texts: { ...englishTexts, vesmorVideoConference: markup, sharingInfo: '<i>' + markup + '</i>' } },
      title: markup, hint: '<i>' + markup + '</i>' },
    { name: 'a failed fetch shows the keys', options: { translationsStatus: 500 }, title: 'vesmorVideoConference', hint: 'sharingInfo' },
    { name: 'a document that is no object shows the keys', options: { texts: ['vesmorVideoConference'] }, title: 'vesmorVideoConference', hint: 'sharingInfo' },
  ];
  for (const c of cases) {
    test(c.name, async () => {
      await withApp(c.options, {}, async ({ page }) => {
        await waitFor(async () => (await page.title()) === c.title, `title "${c.title}"`);
        assert.equal(await page.locator('.hint').textContent(), c.hint);
        assert.equal(await page.locator('.hint i').count(), 0, 'no markup is rendered');
      });
    });
  }
});

describe('link', () => {
  test('connects to port 17887 without "wsport", carrying the run token', async () => {
    const standIn = await new StandIn().start();
    const context = await browser.newContext();
    try {
      const urls = [];
      await context.routeWebSocket(/.*/, (ws) => { urls.push(ws.url()); ws.close(); });
      await openApp(context, standIn, standIn.pageUrl({ wsport: undefined }));
      await waitFor(() => urls.length > 0, 'a websocket');
      assert.equal(urls[0], 'ws://127.0.0.1:17887/socket?token=' + encodeURIComponent(standIn.token));
    } finally {
      await context.close();
      await standIn.stop();
    }
  });

  test('uses "wsport" and passes the token back on the websocket', async () => {
    await withApp({}, {}, async ({ standIn }) => {
      await waitFor(() => standIn.socketUrl, 'the app to connect');
      assert.equal(new URL(standIn.socketUrl, 'http://x').searchParams.get('token'), standIn.token);
      await standIn.channelReady();
    });
  });

  test('closing the websocket from the client closes the page', async () => {
    await withApp({}, {}, async ({ standIn, page }) => {
      await standIn.channelReady();
      const closed = new Promise((resolve) => page.once('close', resolve));
      standIn.socket.close();
      await closed;
      assert.ok(page.isClosed());
    });
  });
});

describe('frames', () => {
  test('a channel call sends the channel frame and one DEBUG log frame', async () => {
    await withApp({}, {}, async ({ standIn, page }) => {
      await standIn.channelReady();
      // Every channel frame so far has its log frame: start counting after them.
      const channelFrames = () => standIn.framesOf('qWebChannelMessage').length;
      const channelLogs = () => standIn.logLines().filter((l) => l.message === 'view->client: qWebChannelMessage').length;
      await waitFor(() => channelLogs() === channelFrames(), 'the log frames of the channel start');
      const start = standIn.received.length;
      await page.locator('[data-test=mute]').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.mute').length === 1, 'the mute call');
      await waitFor(() => standIn.received.length >= start + 2, 'the log frame');
      const sent = standIn.received.slice(start);
      assert.deepEqual(sent.map((f) => f.msg), ['qWebChannelMessage', 'logmessage']);
      const log = sent[1].logmessage;
      assert.equal(log.level, LogLevel.DEBUG);
      assert.equal(log.message, 'view->client: qWebChannelMessage');
      assert.equal(log.category, 'ClientSocket');
      assert.equal(log.threadId, '');
      assert.ok(Math.abs(Number(log.time.seconds) * 1000 - Date.now()) < 60000);
      assert.ok(sent.every((f) => Number(f.id) === 0));
    });
  });

  const debugCases = [
    { debug: undefined, on: true },
    { debug: 'false', on: false },
    { debug: '0', on: true },
    { debug: 'true', on: true },
  ];
  for (const c of debugCases) {
    test(`debug "${c.debug}" ${c.on ? 'keeps' : 'stops'} debug lines and the indicator`, async () => {
      await withApp({}, { debug: c.debug }, async ({ standIn, page }) => {
        await standIn.channelReady();
        standIn.send({ doMuteTrigger: { muted: true } });
        await waitFor(() => standIn.logLines().some((l) => l.message.includes('toggling mute to ON')), 'the mute line');
        // Received frames are logged at debug level only.
        const received = standIn.logLines().filter((l) => l.message.includes('view<-client doMuteTrigger'));
        assert.equal(received.length, c.on ? 1 : 0);
        if (c.on)
          assert.equal(received[0].level, LogLevel.DEBUG);
        assert.equal(await page.locator('[data-test=indicator]').count(), c.on ? 1 : 0);
        // Channel frames are never logged as received.
        assert.ok(!standIn.logLines().some((l) => l.message.includes('view<-client qWebChannelMessage')));
      });
    });
  }

  test('client frames: mute trigger, call information, media added and removed', async () => {
    await withApp({}, {}, async ({ standIn, page }) => {
      await standIn.channelReady();
      standIn.send({ doMuteTrigger: { muted: true } });
      await page.locator('[data-test=unmute]').waitFor();
      await page.locator('[data-test=unmute]').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.unmute').length === 1, 'the unmute call');
      // The store changes only when the client answers.
      assert.equal(await page.locator('[data-test=unmute]').count(), 1);
      standIn.send({ doMuteTrigger: { muted: false } });
      await page.locator('[data-test=mute]').waitFor();

      const media = { name: 'phonecalls/phonecall-7/media/media-3', participant: 'users/user-2', asteriskAudio: { display_name: '+49 30 1234' } };
      standIn.send({ addMedia: { media, display_name: '<b>Erika</b>' } });
      await page.locator('.tile[data-media="phonecalls/phonecall-7/media/media-3"]').waitFor();
      assert.equal(await page.locator('.tile .badge').textContent(), '<b>Erika</b>');
      standIn.send({ addMedia: { media, display_name: 'twice' } });
      await waitFor(() => standIn.logLines().some((l) => l.message.includes('already existing stream')), 'the duplicate line');
      assert.equal(await page.locator('.tile').count(), 1);
      standIn.send({ removeMedia: { mediaId: media.name } });
      await page.locator('.tile').waitFor({ state: 'detached' });
      await page.locator('.hint').waitFor();
    });
  });

  test('the hang-up and bring-client buttons reach the client', async () => {
    await withApp({}, {}, async ({ standIn, page }) => {
      await standIn.channelReady();
      await page.locator('[data-test=bring-client]').click();
      await page.locator('[data-test=hangup]').click();
      await waitFor(() => standIn.channel.callsOf('VideoAppBridge.hangupAllCalls').length === 1, 'the hang-up call');
      assert.equal(standIn.channel.callsOf('VideoAppBridge.quitVideoConference').length, 1);
    });
  });
});
