// The media of the call: participants with their streams, the own camera
// and screen, and what the client reported about the call.
import { defineStore } from 'pinia';
import { BehaviorSubject, delay } from 'rxjs';
import { markRaw } from 'vue';
import { logger } from '../bridge/logger.js';
import { createStreamModel } from '../media/streamModels.js';
import { app } from '../context.js';

const log = logger('store');

export class Participant {
  constructor(name) {
    this.name = name;
    this.streams = [];
    this.isTalking = new BehaviorSubject(false);
  }

  gridStreams() {
    const shown = this.streams.filter((s) => {
      if (s.type === 'PublishScreenStreamModel' || s.isScreenSubscription())
        return false;
      return s.type === 'AudioStreamModel' || s.isConnected;
    });
    return shown.length > 1 ? shown.filter((s) => s.type !== 'AudioStreamModel') : shown;
  }
}

function timestampToDate(ts) {
  if (!ts)
    return new Date();
  return new Date(Number(ts.seconds || 0) * 1000 + Math.floor((ts.nanos || 0) / 1000000));
}

export const useMediaStore = defineStore('mediaStore', {
  state: () => ({
    connected: false,
    muted: false,
    participants: [],
    callName: '',
    callAvatar: null,
    callStart: new Date(),
    videoBackground: '',
    ownName: '',
    fullscreenModel: null,
    publishScreenRequest: null,
    publishCameraRequest: null,
    publisherMediaScreen: null,
    publisherMediaCamera: null,
    deviceList: [],
    overwriteDialogShown: false,
    usedCameraDevice: null,
    selectFocused: false,
    cameraSelectShown: false,
    useFrontCamera: true,
    // Bumped on every change inside the participants' stream lists, which
    // are plain objects.
    revision: 0,
  }),
  getters: {
    streams(state) {
      void state.revision;
      return state.participants.flatMap((p) => p.streams);
    },
    gridStreams(state) {
      void state.revision;
      return state.participants.flatMap((p) => p.gridStreams());
    },
    subscribeCameraModels() {
      return this.streams.filter((s) => s.isSubscription() && !s.isScreenSubscription());
    },
    fullscreenSubscribeableModel(state) {
      return state.fullscreenModel;
    },
    firstSubscribeScreenModel() {
      return this.streams.find((s) => s.isScreenSubscription()) || null;
    },
    publishCameraModels() {
      return this.streams.filter((s) => s.type === 'PublishCameraStreamModel');
    },
    firstPublishScreenModel() {
      return this.streams.find((s) => s.type === 'PublishScreenStreamModel') || null;
    },
    isFullscreenOn(state) {
      void state.revision;
      return !!state.fullscreenModel && !!state.fullscreenModel.stream && !!state.fullscreenModel.stream.value;
    },
    isOverwriteDialogShown: (state) => state.overwriteDialogShown,
    isSelectFocused: (state) => state.selectFocused,
    isCameraSelectShown: (state) => state.cameraSelectShown,
    isMuted: (state) => state.muted,
    isFrontCameraUsed: (state) => state.useFrontCamera,
    cameraDeviceId: (state) => state.usedCameraDevice,
    devices: (state) => state.deviceList,
    // The camera counts as on while it is captured, requested or published.
    isCameraOn() {
      return this.publishCameraModels.length > 0 || !!this.publishCameraRequest || !!this.publisherMediaCamera;
    },
    isScreenOn() {
      return !!this.firstPublishScreenModel || !!this.publishScreenRequest || !!this.publisherMediaScreen;
    },
  },
  actions: {
    touch() {
      this.revision += 1;
    },

    handleFrame(frame, client) {
      switch (frame.msg) {
      case 'doMuteTrigger':
        log.info('toggling mute to', frame.doMuteTrigger.muted ? 'ON' : 'OFF');
        this.muted = !!frame.doMuteTrigger.muted;
        break;
      case 'addMedia':
        log.info('add stream', frame.addMedia.media ? frame.addMedia.media.name : '', frame.addMedia.display_name);
        this.addStream(frame.addMedia, client);
        break;
      case 'removeMedia': {
        const name = frame.removeMedia.mediaId;
        log.info('remove stream', name);
        if (this.fullscreenModel && this.fullscreenModel.media && this.fullscreenModel.media.name === name) {
          this.fullscreenModel.stream.next(null);
          this.fullscreenModel = null;
        }
        this.removeStream(name, 'removed');
        break;
      }
      case 'phoneCallInfo': {
        const info = frame.phoneCallInfo;
        log.info('phoneCallInfo');
        this.callName = info.name || '';
        this.callAvatar = info.avatar ? info.avatar.value : new Uint8Array();
        this.callStart = info.start ? timestampToDate(info.start) : new Date();
        this.ownName = info.ownName || '';
        this.videoBackground = info.videoBackground || '';
        if (app.background)
          app.background.prepare(this.videoBackground);
        break;
      }
      case 'talkingEvent': {
        const participant = this.findParticipantByStreamMediaId(frame.talkingEvent.media);
        if (participant)
          participant.isTalking.next(!!frame.talkingEvent.talking);
        log.debug('talkingevent');
        break;
      }
      default:
        break;
      }
    },

    addStream(addMedia, client) {
      if (!addMedia.media) {
        log.warn('Received addMedia without media element, ignoring');
        return;
      }
      if (this.findStreamByMediaId(addMedia.media.name)) {
        log.info('Received addmedia for already existing stream, ignoring');
        return;
      }
      const model = markRaw(createStreamModel(addMedia, client));
      if (!model) {
        log.warn('Received addMedia of unknown type, ignoring');
        return;
      }
      model.connectedSubscription = model.connectedState.pipe(delay(1000)).subscribe((connected) =>
        this.updateStreamConnectedState(model.media.name, connected));
      const participantName = addMedia.publisherMedia && addMedia.publisherMedia.participant
        ? addMedia.publisherMedia.participant : addMedia.media.participant;
      const participant = this.participants.find((p) => p.name === participantName);
      if (participant) {
        participant.streams.push(model);
        log.info('Added stream to participant');
      } else {
        const created = markRaw(new Participant(participantName));
        created.streams.push(model);
        this.participants.push(created);
        log.info('Adding new participant with one stream');
      }
      this.touch();
      model.start(this);
    },

    // Takes a stream out; "reason" is "removed" (the client withdrew it) or
    // "failed" (its connection failed or closed).
    removeStream(mediaName, reason = 'removed') {
      const participant = this.findParticipantByStreamMediaId(mediaName);
      if (!participant)
        return;
      const index = participant.streams.findIndex((s) => s.media.name === mediaName);
      const [model] = participant.streams.splice(index, 1);
      if (model.connectedSubscription)
        model.connectedSubscription.unsubscribe();
      log.debug('removing participant stream');
      if (participant.streams.length === 0) {
        log.debug('no streams left, removing participant');
        this.participants.splice(this.participants.indexOf(participant), 1);
      }
      if (this.fullscreenModel === model)
        this.fullscreenModel = null;
      this.touch();
      model.dispose();
      if (app.calls)
        app.calls.onOwnModelRemoved(model, reason);
    },

    updateStreamConnectedState(mediaName, connected) {
      const model = this.findStreamByMediaId(mediaName);
      if (!model)
        return;
      model.isConnected = connected;
      this.touch();
    },

    setCurrentCameraDevice(deviceId) {
      if (!deviceId)
        return;
      this.usedCameraDevice = this.deviceList.find((d) => d.deviceId === deviceId) || null;
    },

    reset() {
      const streams = this.streams;
      this.connected = false;
      this.participants = [];
      this.touch();
      for (const model of streams) {
        if (model.connectedSubscription)
          model.connectedSubscription.unsubscribe();
        model.dispose();
      }
    },

    findStreamByMediaId(mediaName) {
      for (const participant of this.participants) {
        const found = participant.streams.find((s) => s.media && s.media.name === mediaName);
        if (found)
          return found;
      }
      return null;
    },

    findParticipantByStreamMediaId(mediaName) {
      return this.participants.find((p) => p.streams.some((s) => s.media && s.media.name === mediaName)) || null;
    },
  },
});
