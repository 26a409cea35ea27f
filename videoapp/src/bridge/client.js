// The app's one link to the client: a websocket of binary frames, with the
// client's web channel running inside them.
import { Subject } from 'rxjs';
import { ref } from 'vue';
import { BowserToClient, ClientToBowser, LogLevel, frameCase, frameMedia, frameToJson, now } from './frames.js';
import { isDebugOn, logger } from './logger.js';

const log = logger('ClientSocket');

export class BridgeClient {
  constructor(url, store) {
    this.url = url;
    this.store = store;
    this.socket = null;
    this.receive = new Subject();
    this.send = new Subject();
    this.webchannel = null;
    this.webChannelInited = ref(false);
    this.channelReceive = null;
    this.send.subscribe((frame) => this.sendFrame(frame));
  }

  // The channel objects, or null before the channel is ready.
  objects() {
    return this.webchannel && this.webChannelInited.value ? this.webchannel.objects : null;
  }

  // A channel object by name; throws while the channel is not ready, so
  // that callers log the failure.
  object(name) {
    const objects = this.objects();
    if (!objects)
      throw new Error('web channel not initialized');
    const object = objects[name];
    if (!object)
      throw new Error('no channel object ' + name);
    return object;
  }

  run() {
    const socket = new WebSocket(this.url);
    socket.binaryType = 'arraybuffer';
    this.socket = socket;
    socket.onopen = () => this.onOpen();
    socket.onmessage = (event) => this.onMessage(event);
    socket.onclose = () => this.onClose();
  }

  onOpen() {
    this.store.connected = true;
    const transport = {
      send: (text) => this.send.next(BowserToClient.create({ qWebChannelMessage: { json_payload: text } })),
      onmessage: null,
    };
    this.channelReceive = transport;
    const QWebChannel = window.QWebChannel;
    if (!QWebChannel) {
      log.error('web channel client script missing');
      return;
    }
    this.webchannel = new QWebChannel(transport, (channel) => {
      console.log('WebChannel has been successfully initialized.');
      this.webchannel = channel;
      this.webChannelInited.value = true;
    });
  }

  onMessage(event) {
    let frame;
    try {
      frame = ClientToBowser.decode(new Uint8Array(event.data));
    } catch (error) {
      log.error('could not decode frame', error);
      return;
    }
    const kind = frameCase(frame);
    if (kind === 'qWebChannelMessage') {
      if (this.channelReceive && this.channelReceive.onmessage)
        this.channelReceive.onmessage({ data: frame.qWebChannelMessage.json_payload });
      return;
    }
    if (isDebugOn())
      log.message('view<-client ' + kind + ':' + kind, frameToJson(ClientToBowser, frame));
    this.receive.next(frame);
    this.store.handleFrame(frame, this);
  }

  onClose() {
    this.receive.complete();
    this.socket = null;
    this.webChannelInited.value = false;
    this.store.reset();
    window.close();
  }

  isOpen() {
    return !!this.socket && this.store.connected && this.socket.readyState === WebSocket.OPEN;
  }

  sendFrame(frame) {
    if (!this.isOpen())
      return;
    this.socket.send(BowserToClient.encode(frame).finish());
    const kind = frameCase(frame);
    if (kind === 'logmessage')
      return;
    if (kind !== 'qWebChannelMessage') {
      // The info line names the frame only: session descriptions and
      // candidates carry passwords and local addresses.
      const media = frameMedia(frame);
      log.info('view->client: ' + kind + (media ? ' ' + media : ''));
      if (isDebugOn())
        log.debug('view->client:', frameToJson(BowserToClient, frame));
    }
    if (this.isOpen()) {
      this.socket.send(BowserToClient.encode(BowserToClient.create({
        logmessage: { level: LogLevel.DEBUG, threadId: '', message: 'view->client: ' + kind, category: 'ClientSocket', time: now() },
      })).finish());
    }
  }
}
