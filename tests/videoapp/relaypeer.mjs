// The media server's side of the client's peer connections when the real
// client talks to the test server: a Chromium page linked to the test
// server's media relay over its websocket. It answers the client's offers,
// offers its own camera for each subscription and trades ICE candidates,
// all by media name.
import { createRequire } from 'node:module';
import { once } from 'node:events';
import { join } from 'node:path';
import { serverSide } from './peers.mjs';
import { videoappDir, waitFor } from './support.mjs';

const require = createRequire(join(videoappDir, 'package.json'));
const WebSocket = require('ws');

export class RelayPeer {
  // page: a page of the test's browser that may load `pageUrl`.
  constructor(relayPort, page, pageUrl) {
    this.relayPort = relayPort;
    this.page = page;
    this.pageUrl = pageUrl;
    this.received = [];
    this.pendingCandidates = {};
    this.ready = new Set();
    this.errors = [];
  }

  async start() {
    await this.page.exposeFunction('serverCandidate', (media, c) =>
      this.send({ type: 'candidate', media, sdp: c.sdp, sdpMid: c.sdp_mid, sdpMLineIndex: c.sdp_mline_index }));
    await this.page.goto(this.pageUrl);
    await this.page.evaluate(serverSide);
    this.ws = new WebSocket(`ws://127.0.0.1:${this.relayPort}/`);
    // One frame after the other, each finished before the next starts, so
    // that candidates never overtake the description they belong to.
    let chain = Promise.resolve();
    this.ws.on('message', (data) => {
      const frame = JSON.parse(String(data));
      this.received.push(frame);
      chain = chain.then(() => this.handle(frame)).catch((error) => {
        if (!this.page.isClosed())
          this.errors.push(error);
      });
    });
    // The relay hands over what it kept at once: the handler is in place
    // before the link opens.
    await once(this.ws, 'open');
    return this;
  }

  send(frame) {
    this.ws.send(JSON.stringify(frame));
  }

  of(type) {
    return this.received.filter((f) => f.type === type);
  }

  async handle(frame) {
    switch (frame.type) {
    case 'created':
      if (frame.kind === 'subscribe') {
        const sdp = await this.page.evaluate((m) => window.makeOffer(m), frame.media);
        this.send({ type: 'offer', media: frame.media, sdp });
      }
      break;
    case 'offer': {
      const sdp = await this.page.evaluate(([m, s]) => window.answerOffer(m, s), [frame.media, frame.sdp]);
      await this.flushCandidates(frame.media);
      this.send({ type: 'answer', media: frame.media, sdp });
      break;
    }
    case 'answer':
      await this.page.evaluate(([m, s]) => window.applyAnswer(m, s), [frame.media, frame.sdp]);
      await this.flushCandidates(frame.media);
      break;
    case 'candidate': {
      const c = { sdp: frame.sdp, sdp_mid: frame.sdpMid, sdp_mline_index: frame.sdpMLineIndex };
      if (this.ready.has(frame.media))
        await this.page.evaluate(([m, x]) => window.addCandidate(m, x), [frame.media, c]);
      else
        (this.pendingCandidates[frame.media] ||= []).push(c);
      break;
    }
    default:
      break;
    }
  }

  async flushCandidates(media) {
    this.ready.add(media);
    const pending = this.pendingCandidates[media] || [];
    delete this.pendingCandidates[media];
    for (const c of pending)
      await this.page.evaluate(([m, x]) => window.addCandidate(m, x), [media, c]);
  }

  // Has the test server announce a publication of another participant in
  // the call; resolves with its media name.
  async announce(participant, kind = 'camera') {
    const before = this.of('announced').length;
    this.send({ type: 'announce', participant, kind });
    await waitFor(() => this.of('announced').length > before, 'the announced publication');
    return this.of('announced')[before].media;
  }

  withdraw(media) {
    this.send({ type: 'withdraw', media });
  }

  inbound(media) {
    return this.page.evaluate((m) => window.inbound(m), media);
  }

  close() {
    this.ws?.terminate();
  }
}
