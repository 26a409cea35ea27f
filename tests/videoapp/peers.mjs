// The media server's side of the app's peer connections, played by a second
// Chromium page, and a recorder of the app page's peer connections and
// camera requests.
import { waitFor } from './support.mjs';

// Runs in the app page before its own scripts.
export function recordMedia() {
  const Native = window.RTCPeerConnection;
  window.__pcs = [];
  window.RTCPeerConnection = function (...args) {
    const pc = new Native(...args);
    pc.__states = [];
    pc.addEventListener('connectionstatechange', () => pc.__states.push([pc.connectionState, performance.now()]));
    window.__pcs.push(pc);
    return pc;
  };
  window.RTCPeerConnection.prototype = Native.prototype;
  const devices = navigator.mediaDevices;
  const getUserMedia = devices.getUserMedia.bind(devices);
  window.__gum = { calls: 0, constraints: [], streams: [], hold: null, fail: null };
  devices.getUserMedia = async (constraints) => {
    const gum = window.__gum;
    gum.calls += 1;
    gum.constraints.push(constraints);
    if (gum.fail)
      throw new DOMException('refused by the test', gum.fail);
    if (gum.hold)
      await gum.hold;
    const stream = await getUserMedia(constraints);
    gum.streams.push(stream);
    return stream;
  };
  const play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = async function () {
    if (window.__playHold)
      await window.__playHold;
    return play.call(this);
  };
  window.__tileTimes = {};
  setInterval(() => {
    for (const tile of document.querySelectorAll('.tile[data-media]')) {
      if (!(tile.dataset.media in window.__tileTimes))
        window.__tileTimes[tile.dataset.media] = performance.now();
    }
  }, 10);
}

// Runs in the server page.
export function serverSide() {
  window.peers = {};
  const watch = (media, pc) => {
    window.peers[media] = pc;
    pc.ontrack = (e) => { pc.remoteStream = e.streams[0] || new MediaStream([e.track]); };
    pc.onicecandidate = (e) => {
      if (e.candidate && e.candidate.candidate)
        window.serverCandidate(media, { sdp: e.candidate.candidate, sdp_mid: String(e.candidate.sdpMid), sdp_mline_index: String(e.candidate.sdpMLineIndex) });
    };
  };
  window.answerOffer = async (media, sdp) => {
    const pc = new RTCPeerConnection();
    watch(media, pc);
    await pc.setRemoteDescription({ type: 'offer', sdp });
    await pc.setLocalDescription(await pc.createAnswer());
    return pc.localDescription.sdp;
  };
  window.makeOffer = async (media) => {
    const pc = new RTCPeerConnection();
    watch(media, pc);
    const stream = await navigator.mediaDevices.getUserMedia({ video: { width: 640, height: 480 } });
    for (const track of stream.getTracks())
      pc.addTrack(track, stream);
    await pc.setLocalDescription(await pc.createOffer());
    return pc.localDescription.sdp;
  };
  window.applyAnswer = (media, sdp) => window.peers[media].setRemoteDescription({ type: 'answer', sdp });
  window.addCandidate = (media, c) => window.peers[media].addIceCandidate({ candidate: c.sdp, sdpMid: c.sdp_mid, sdpMLineIndex: Number(c.sdp_mline_index) });
  window.inbound = async (media) => {
    const pc = window.peers[media];
    if (!pc)
      return null;
    let found = null;
    (await pc.getStats()).forEach((s) => { if (s.type === 'inbound-rtp' && s.kind === 'video') found = s; });
    return found && { framesDecoded: found.framesDecoded || 0, frameWidth: found.frameWidth, frameHeight: found.frameHeight };
  };
}

// Relays the app's offers, answers and candidates to the server page and
// back, like the client and the media server together.
export class MediaServer {
  constructor(standIn, page) {
    this.standIn = standIn;
    this.page = page;
    this.offers = [];
    this.pendingCandidates = {};
    this.ready = new Set();
    this.heldCandidates = null;
  }

  async start() {
    await this.page.exposeFunction('serverCandidate', (media, candidate) => {
      if (this.heldCandidates)
        this.heldCandidates.push({ media, candidate });
      else
        this.standIn.send({ candidateEvent: { media, candidate } });
    });
    await this.page.goto(`http://127.0.0.1:${this.standIn.port}/opener`);
    await this.page.evaluate(serverSide);
    this.standIn.onFrame = (frame) => this.onFrame(frame);
    return this;
  }

  async onFrame(frame) {
    try {
      await this.relay(frame);
    } catch (error) {
      // Frames that arrive while the test ends find the pages closed.
      if (!this.page.isClosed())
        throw error;
    }
  }

  async relay(frame) {
    if (frame.msg === 'offerEvent') {
      const { media, sdp } = frame.offerEvent;
      this.offers.push(frame.offerEvent);
      const answer = await this.page.evaluate(([m, s]) => window.answerOffer(m, s), [media, sdp]);
      await this.flushCandidates(media);
      this.standIn.send({ answerEvent: { media, sdp: answer } });
    } else if (frame.msg === 'answerEvent') {
      const { media, sdp } = frame.answerEvent;
      await this.page.evaluate(([m, s]) => window.applyAnswer(m, s), [media, sdp]);
      await this.flushCandidates(media);
    } else if (frame.msg === 'candidateEvent') {
      const { media, candidate } = frame.candidateEvent;
      const plain = { sdp: candidate.sdp, sdp_mid: candidate.sdp_mid, sdp_mline_index: candidate.sdp_mline_index };
      if (this.ready.has(media))
        await this.page.evaluate(([m, c]) => window.addCandidate(m, c), [media, plain]);
      else
        (this.pendingCandidates[media] ||= []).push(plain);
    }
  }

  async flushCandidates(media) {
    this.ready.add(media);
    const pending = this.pendingCandidates[media] || [];
    delete this.pendingCandidates[media];
    for (const candidate of pending)
      await this.page.evaluate(([m, c]) => window.addCandidate(m, c), [media, candidate]);
  }

  // Offers a publication to the app; the server's candidates go out first,
  // before the offer, to show that the app keeps them until it can apply them.
  async offerSubscription(media) {
    this.heldCandidates = [];
    const sdp = await this.page.evaluate((m) => window.makeOffer(m), media);
    await waitFor(() => this.heldCandidates.length > 0, 'server candidates');
    const held = this.heldCandidates;
    this.heldCandidates = null;
    for (const { media: m, candidate } of held)
      this.standIn.send({ candidateEvent: { media: m, candidate } });
    this.standIn.send({ offerEvent: { media, sdp } });
  }

  inbound(media) {
    return this.page.evaluate((m) => window.inbound(m), media);
  }
}
