// One model per media of the call; those with video run one peer
// connection each.
import { BehaviorSubject, Subject, filter } from 'rxjs';
import { BowserToClient } from '../bridge/frames.js';
import { logger } from '../bridge/logger.js';
import { app } from '../context.js';

export class StreamModel {
  constructor(addMedia, category = 'streamModel') {
    this.log = logger(category);
    this.type = '';
    this.media = addMedia.media;
    this.publisher = addMedia.publisherMedia || null;
    this.display_name = addMedia.display_name || '';
    this.avatar = addMedia.avatar ? addMedia.avatar.value : new Uint8Array();
    this.isConnected = false;
    this.connectedState = new Subject();
    this.stream = new BehaviorSubject(null);
  }

  isSubscription() {
    return !!this.media && !!this.media.subscribeVideo;
  }

  isScreenSubscription() {
    return this.isSubscription() && !!this.publisher && !!this.publisher.publishScreen;
  }

  getStream() {
    return this.stream.value;
  }

  start() {}

  dispose() {
    this.connectedState.complete();
  }
}

export class AudioStreamModel extends StreamModel {
  constructor(addMedia) {
    super(addMedia);
    this.type = 'AudioStreamModel';
  }
}

function roundTwoDigits(value) {
  return Number(value.toPrecision(2));
}

export class RtcStreamModel extends StreamModel {
  constructor(addMedia, client, category) {
    super(addMedia, category);
    this.client = client;
    this.peerConnection = new RTCPeerConnection();
    this.remoteCandidates = [];
    this.remoteTracks = [];
    this.cameraRatio = 4 / 3;
    this.subscriptions = [];
    this.disposed = false;
  }

  get mediaName() {
    return this.media.name;
  }

  framesFor(kind) {
    return this.client.receive.pipe(filter((frame) => frame.msg === kind && frame[kind].media === this.mediaName));
  }

  start(store) {
    this.store = store;
    const pc = this.peerConnection;
    this.subscriptions.push(this.framesFor('candidateEvent').subscribe((frame) =>
      this.bufferRemoteCandidate(frame.candidateEvent.candidate)));
    pc.onicecandidate = (event) => {
      if (!event.candidate || !event.candidate.candidate)
        return;
      this.sendFrame({
        candidateEvent: {
          media: this.mediaName,
          candidate: {
            sdp: event.candidate.candidate,
            sdp_mid: String(event.candidate.sdpMid),
            sdp_mline_index: String(event.candidate.sdpMLineIndex),
          },
        },
      });
    };
    pc.ontrack = (event) => {
      this.log.debug('ontrack');
      const [stream] = event.streams;
      this.remoteTracks = stream ? stream.getTracks() : [event.track];
      this.stream.next(stream || new MediaStream([event.track]));
      this.calculateRatio();
    };
    pc.onconnectionstatechange = () => this.onConnectionState(pc.connectionState);
  }

  onConnectionState(state) {
    this.log.info('peer connection state:', state);
    if (this.disposed)
      return;
    if (state === 'connected') {
      this.connectedState.next(true);
    } else if (state === 'failed' || state === 'closed') {
      // "disconnected" may recover by itself; these do not.
      this.store.removeStream(this.mediaName, 'failed');
    }
  }

  sendFrame(body) {
    this.client.send.next(BowserToClient.create(body));
  }

  bufferRemoteCandidate(candidate) {
    if (!candidate)
      return;
    if (this.peerConnection.remoteDescription)
      this.onRemoteCandidate(candidate, this.peerConnection);
    else
      this.remoteCandidates.push(candidate);
  }

  onRemoteCandidate(candidate, peerConnection) {
    this.log.debug('Got candidate');
    peerConnection.addIceCandidate({
      candidate: candidate.sdp,
      sdpMid: candidate.sdp_mid,
      sdpMLineIndex: Number(candidate.sdp_mline_index),
    }).catch((error) => this.log.warn('could not add candidate', error));
  }

  applyBufferedCandidates() {
    const buffered = this.remoteCandidates;
    this.remoteCandidates = [];
    for (const candidate of buffered)
      this.onRemoteCandidate(candidate, this.peerConnection);
  }

  removeVideoOrientationFromSdp(sdp) {
    return sdp.split('\r\n').filter((line) => !line.includes('urn:3gpp:video-orientation')).join('\r\n');
  }

  calculateRatio() {
    const stream = this.stream.value;
    const track = stream ? stream.getVideoTracks()[0] : null;
    const settings = track ? track.getSettings() : null;
    if (settings && settings.width && settings.height)
      this.cameraRatio = roundTwoDigits(settings.width / settings.height);
  }

  dispose() {
    if (this.disposed)
      return;
    this.disposed = true;
    super.dispose();
    for (const subscription of this.subscriptions)
      subscription.unsubscribe();
    this.subscriptions = [];
    this.peerConnection.onconnectionstatechange = null;
    this.peerConnection.close();
  }
}

export class SubscribeStreamModel extends RtcStreamModel {
  constructor(addMedia, client) {
    super(addMedia, client, 'subscribeStreamModel');
    this.type = 'SubscribeStreamModel';
  }

  start(store) {
    super.start(store);
    this.subscriptions.push(this.framesFor('offerEvent').subscribe((frame) => this.onRemoteOffer(frame.offerEvent)));
  }

  async onRemoteOffer(offerEvent) {
    try {
      for (const candidate of offerEvent.candidates || [])
        this.remoteCandidates.push(candidate);
      const pc = this.peerConnection;
      await pc.setRemoteDescription({ type: 'offer', sdp: offerEvent.sdp });
      const answer = await pc.createAnswer({ offerToReceiveVideo: true });
      await pc.setLocalDescription(answer);
      this.applyBufferedCandidates();
      this.sendFrame({ answerEvent: { media: this.mediaName, sdp: pc.localDescription.sdp } });
    } catch (error) {
      this.log.error('Could not process remote offer ' + error);
    }
  }
}

export class PublishStreamModel extends RtcStreamModel {
  start(store) {
    super.start(store);
    this.subscriptions.push(this.framesFor('answerEvent').subscribe((frame) => this.onRemoteAnswer(frame.answerEvent)));
  }

  async onRemoteAnswer(answerEvent) {
    try {
      for (const candidate of answerEvent.candidates || [])
        this.remoteCandidates.push(candidate);
      await this.peerConnection.setRemoteDescription({ type: 'answer', sdp: answerEvent.sdp });
      this.applyBufferedCandidates();
    } catch (error) {
      this.log.error('Could not process remote answer', error);
    }
  }

  // A new local stream for a running publication: the sender's track is
  // replaced, no new offer is made.
  replaceStream(stream) {
    this.stream.next(stream);
    const tracks = stream.getTracks();
    const [first, second] = tracks;
    if (!first)
      return;
    const sender = this.peerConnection.getSenders().find((s) => s.track && s.track.kind === first.kind)
      || this.peerConnection.getSenders()[0];
    if (!sender)
      return;
    const replace = (track) => sender.replaceTrack(track).catch((error) => this.log.error('could not replace the track', error));
    replace(first);
    first.addEventListener('ended', () => replace(second || null));
  }

  // True once the model sends: a further stream replaces the track.
  isPublishing() {
    return this.peerConnection.getSenders().length > 0;
  }

  async publish(stream, mungeSdp) {
    this.stream.next(stream);
    for (const track of stream.getTracks())
      this.peerConnection.addTrack(track, stream);
    const offer = await this.peerConnection.createOffer();
    const sdp = mungeSdp ? this.removeVideoOrientationFromSdp(offer.sdp) : offer.sdp;
    await this.peerConnection.setLocalDescription({ type: 'offer', sdp });
    return this.peerConnection.localDescription.sdp;
  }
}

export class PublishCameraStreamModel extends PublishStreamModel {
  constructor(addMedia, client) {
    super(addMedia, client, 'publishCameraStreamModel');
    this.type = 'PublishCameraStreamModel';
  }

  start(store) {
    super.start(store);
    if (store.publisherMediaCamera)
      this.initMedia(store.publisherMediaCamera);
    if (app.calls)
      app.calls.onOwnModelAdded(this);
  }

  async initMedia(stream) {
    try {
      const store = this.store;
      if (this.isPublishing()) {
        this.log.debug('replacing camera');
        for (const old of [store.publisherMediaCamera, this.stream.value]) {
          if (old && old !== stream)
            old.getTracks().forEach((t) => t.stop());
        }
        store.publisherMediaCamera = stream;
        this.replaceStream(stream);
        this.calculateRatio();
        return;
      }
      const sdp = await this.publish(stream, true);
      this.sendFrame({ offerEvent: { media: this.mediaName, sdp } });
      this.calculateRatio();
    } catch (error) {
      this.log.error('unable to get userMedia ' + error);
    }
  }
}

export class PublishScreenStreamModel extends PublishStreamModel {
  constructor(addMedia, client) {
    super(addMedia, client, 'publishScreenStreamModel');
    this.type = 'PublishScreenStreamModel';
  }

  start(store) {
    super.start(store);
    if (store.publisherMediaScreen)
      this.initMedia(store.publisherMediaScreen);
    if (app.calls)
      app.calls.onOwnModelAdded(this);
  }

  async initMedia(stream) {
    this.log.debug('init screen media');
    try {
      const store = this.store;
      if (this.isPublishing()) {
        for (const old of [store.publisherMediaScreen, this.stream.value]) {
          if (old && old !== stream)
            old.getTracks().forEach((t) => t.stop());
        }
        store.publisherMediaScreen = stream;
        this.replaceStream(stream);
        return;
      }
      for (const track of stream.getTracks()) {
        this.log.debug('have track');
        track.addEventListener('ended', () => {
          this.log.debug('track ended');
          this.store.removeStream(this.mediaName, 'ended');
          this.stream.next(null);
          this.remoteTracks = [];
        });
      }
      const sdp = await this.publish(stream, false);
      this.log.debug('send OFFER');
      this.sendFrame({ offerEvent: { media: this.mediaName, sdp } });
    } catch (error) {
      this.log.error('unable to get display media ' + error);
    }
  }
}

export function createStreamModel(addMedia, client) {
  const media = addMedia.media;
  if (media.subscribeVideo)
    return new SubscribeStreamModel(addMedia, client);
  if (media.publishCamera)
    return new PublishCameraStreamModel(addMedia, client);
  if (media.publishScreen)
    return new PublishScreenStreamModel(addMedia, client);
  if (media.asteriskAudio || media.publishAudio)
    return new AudioStreamModel(addMedia);
  return null;
}
