// The call controls of the call screen: camera, screen, mute, hang-up and
// the way back to the client. Calls on the client's channel objects are
// wrapped so that a failure is logged and goes no further.
import { logger } from '../bridge/logger.js';

const log = logger('CallContolUtil');

// A capture that the client does not answer with its media within this
// time (longer than the client's own request time-out) is given up.
export const CAPTURE_TIMEOUT_MS = 35000;

const cameraErrorTexts = {
  NotAllowedError: 'missingPermission',
  PermissionDeniedError: 'missingPermission',
  NotFoundError: 'noCamOrMic',
  DevicesNotFoundError: 'noCamOrMic',
  NotReadableError: 'camOrMicInUse',
  TrackStartError: 'camOrMicInUse',
};

function stopTracks(stream) {
  if (stream)
    stream.getTracks().forEach((track) => track.stop());
}

export class CallControl {
  constructor({ store, client, background, isMobile, notifyError }) {
    this.store = store;
    this.client = client;
    this.background = background;
    this.isMobile = isMobile;
    this.notifyError = notifyError || (() => {});
    this.cameraStarting = false;
    this.cameraGeneration = 0;
    this.screenGeneration = 0;
    this.cameraWatchdog = null;
    this.screenWatchdog = null;
  }

  // The client's one channel object: the calls the app may make.
  controller() {
    return this.client.object('VideoAppBridge');
  }

  async channelCall(errorText, call) {
    try {
      return { ok: true, value: await call() };
    } catch (error) {
      log.error(errorText, error);
      return { ok: false };
    }
  }

  // --- camera ---------------------------------------------------------

  // Ends the own camera capture and its processing; the toolbar then shows
  // the camera off.
  stopCameraCapture() {
    this.clearCameraWatchdog();
    this.background.reset();
    stopTracks(this.store.publisherMediaCamera);
    this.store.publisherMediaCamera = null;
    this.store.publishCameraRequest = null;
  }

  stopScreenCapture() {
    this.clearScreenWatchdog();
    stopTracks(this.store.publisherMediaScreen);
    this.store.publisherMediaScreen = null;
    this.store.publishScreenRequest = null;
  }

  clearCameraWatchdog() {
    clearTimeout(this.cameraWatchdog);
    this.cameraWatchdog = null;
  }

  clearScreenWatchdog() {
    clearTimeout(this.screenWatchdog);
    this.screenWatchdog = null;
  }

  onOwnModelAdded(model) {
    if (model.type === 'PublishCameraStreamModel')
      this.clearCameraWatchdog();
    else if (model.type === 'PublishScreenStreamModel')
      this.clearScreenWatchdog();
  }

  // The client withdrew the own camera or screen, or its connection failed.
  onOwnModelRemoved(model, reason) {
    if (model.type === 'PublishCameraStreamModel') {
      if (this.store.publishCameraModels.length > 0)
        return;
      this.cameraGeneration += 1;
      this.stopCameraCapture();
      if (reason === 'failed')
        this.channelCall('Camera OFF failed', () => this.controller().stopCamera());
    } else if (model.type === 'PublishScreenStreamModel') {
      if (this.store.firstPublishScreenModel)
        return;
      this.screenGeneration += 1;
      this.stopScreenCapture();
      if (reason === 'failed')
        this.channelCall('Screenshare OFF failed', () => this.controller().stopScreen());
    }
  }

  async getUserMedia(deviceId) {
    try {
      return await navigator.mediaDevices.getUserMedia({
        video: deviceId ? { deviceId: { ideal: deviceId } } : true,
        audio: false,
      });
    } catch (error) {
      log.error('getUserMedia failed', error);
      this.notifyError(cameraErrorTexts[error && error.name] || 'errorAccessMedia');
      throw error;
    }
  }

  async readDevices(stream) {
    try {
      const devices = await navigator.mediaDevices.enumerateDevices();
      this.store.deviceList = devices.filter((d) => d.kind === 'videoinput')
        .map((d) => ({ deviceId: d.deviceId, label: d.label, groupId: d.groupId }));
      const track = stream.getVideoTracks()[0];
      if (track)
        this.store.setCurrentCameraDevice(track.getSettings().deviceId);
    } catch (error) {
      log.warn('device list failed', error);
    }
  }

  storedCameraId() {
    try {
      return this.controller().cameraId || '';
    } catch {
      return '';
    }
  }

  async rememberCamera(deviceId) {
    if (this.isMobile || !deviceId)
      return;
    let stored;
    try {
      stored = this.controller().cameraId;
    } catch {
      return;
    }
    if (!stored)
      await this.channelCall('setCameraId failed', () => this.controller().setCameraId(deviceId));
  }

  async cameraON(deviceId) {
    if (this.cameraStarting) {
      log.debug('Camera activation in progress, request ignored');
      return;
    }
    this.cameraStarting = true;
    // Never two captures: one still held (not published) goes first.
    if (this.store.publisherMediaCamera && this.store.publishCameraModels.length === 0)
      this.stopCameraCapture();
    const generation = ++this.cameraGeneration;
    const cancelled = () => generation !== this.cameraGeneration;
    let usedDeviceId = '';
    try {
      const wanted = deviceId || (this.isMobile ? '' : this.storedCameraId());
      log.debug('Camera will be ON ', wanted);
      let stream;
      try {
        stream = await this.getUserMedia(wanted);
      } catch {
        return;
      }
      const track = stream.getVideoTracks()[0];
      usedDeviceId = track ? track.getSettings().deviceId || '' : '';
      if (cancelled()) {
        log.debug('getUserMedia request was cancelled');
        stopTracks(stream);
        return;
      }
      this.store.publishCameraRequest = stream;
      this.readDevices(stream);
      let published;
      try {
        published = await this.background.init(stream);
      } catch (error) {
        log.error('getUserMedia failed', error);
        stopTracks(stream);
        this.stopCameraCapture();
        this.notifyError('errorAccessMedia');
        return;
      }
      if (cancelled() || !this.store.publishCameraRequest) {
        log.debug('getUserMedia request was cancelled');
        stopTracks(stream);
        if (published !== stream)
          stopTracks(published);
        this.background.reset();
        if (this.store.publisherMediaCamera === published)
          this.store.publisherMediaCamera = null;
        return;
      }
      const model = this.store.publishCameraModels[0];
      if (model) {
        model.initMedia(published);
        return;
      }
      const sent = await this.channelCall('sendVideo failed', () => this.controller().sendVideo());
      if (!sent.ok) {
        this.stopCameraCapture();
        return;
      }
      if (!this.store.publishCameraModels.length && this.store.publisherMediaCamera) {
        this.clearCameraWatchdog();
        this.cameraWatchdog = setTimeout(() => {
          this.cameraWatchdog = null;
          if (!this.store.publishCameraModels.length) {
            log.warn('no camera media from the client, camera stopped');
            this.cameraGeneration += 1;
            this.stopCameraCapture();
          }
        }, CAPTURE_TIMEOUT_MS);
      }
    } finally {
      this.store.publishCameraRequest = null;
      this.cameraStarting = false;
      await this.rememberCamera(usedDeviceId);
    }
  }

  async cameraOFF() {
    this.cameraGeneration += 1;
    this.stopCameraCapture();
    await this.channelCall('Camera OFF failed', () => this.controller().stopCamera());
  }

  async switchCamera(deviceId) {
    try {
      stopTracks(this.store.publisherMediaCamera);
      // The user picked this camera: no other will do.
      const stream = await navigator.mediaDevices.getUserMedia({ video: { deviceId: { exact: deviceId } }, audio: false });
      const track = stream.getVideoTracks()[0];
      const grantedId = track ? track.getSettings().deviceId : deviceId;
      const published = await this.background.updateStream(stream);
      const model = this.store.publishCameraModels[0];
      if (model)
        await model.initMedia(published);
      else
        this.store.publisherMediaCamera = published;
      this.store.setCurrentCameraDevice(grantedId);
      if (!this.isMobile)
        await this.channelCall('setCameraId failed', () => this.controller().setCameraId(grantedId));
    } catch (error) {
      log.error('Switch to another camera failed', error && error.name, error && error.message, error && error.code);
    }
  }

  // --- screen ---------------------------------------------------------

  getDisplayMedia() {
    const request = navigator.mediaDevices.getDisplayMedia({
      video: { displaySurface: 'monitor' },
      audio: false,
    });
    this.store.publishScreenRequest = request;
    return request;
  }

  async screenShareON() {
    if (this.store.publishScreenRequest) {
      log.debug('Screen media already requested');
      return;
    }
    if (this.store.publisherMediaScreen) {
      log.debug('Stopping previous screen capture');
      this.stopScreenCapture();
    }
    const generation = ++this.screenGeneration;
    try {
      const stream = await this.getDisplayMedia();
      if (generation !== this.screenGeneration || !this.store.publishScreenRequest) {
        log.debug('getDisplayMedia request was cancelled');
        stopTracks(stream);
        return;
      }
      const [track] = stream.getVideoTracks();
      if (track) {
        track.addEventListener('ended', () => {
          if (this.store.publisherMediaScreen !== stream)
            return;
          log.debug('Screen track ended, cleaning up');
          this.channelCall('Call to stopScreen() failed', () => this.controller().stopScreen());
          this.clearScreenWatchdog();
          this.store.publisherMediaScreen = null;
        });
      }
      this.store.publisherMediaScreen = stream;
      const model = this.store.firstPublishScreenModel;
      if (model) {
        model.initMedia(stream);
        return;
      }
      const sent = await this.channelCall('sendScreen failed', () => this.controller().sendScreen());
      if (!sent.ok) {
        this.stopScreenCapture();
        return;
      }
      if (!this.store.firstPublishScreenModel && this.store.publisherMediaScreen === stream) {
        this.clearScreenWatchdog();
        this.screenWatchdog = setTimeout(() => {
          this.screenWatchdog = null;
          if (!this.store.firstPublishScreenModel) {
            log.warn('no screen media from the client, screen capture stopped');
            this.stopScreenCapture();
          }
        }, CAPTURE_TIMEOUT_MS);
      }
    } catch (error) {
      log.error('getDisplayMedia failed', error);
      this.notifyError('screenShareFailed');
    } finally {
      this.store.publishScreenRequest = null;
    }
  }

  async screenShareOFF() {
    this.screenGeneration += 1;
    this.stopScreenCapture();
    await this.channelCall('Screenshare OFF failed', () => this.controller().stopScreen());
  }

  // --- call -----------------------------------------------------------

  muteDevice() {
    return this.channelCall('muteDevice failed', () => this.controller().mute());
  }

  unmuteDevice() {
    return this.channelCall('unmuteDevice failed', () => this.controller().unmute());
  }

  hangup() {
    this.cameraGeneration += 1;
    this.screenGeneration += 1;
    this.stopCameraCapture();
    this.stopScreenCapture();
    return this.channelCall('Hangup failed', () => this.controller().hangupAllCalls());
  }

  quitVideoConference() {
    return this.channelCall('Quit video conference failed', () => this.controller().quitVideoConference());
  }

  lockToLandscape() {
    return this.channelCall('Lock screen to Landscape-Mode failed', () => {
      const controller = this.controller();
      if (this.store.isFullscreenOn)
        controller.lockToLandscape();
      else
        controller.lockToPortrait();
    });
  }

  switchAudioDevice(kind) {
    return this.channelCall('Switch audio device failed', () => {
      const audio = this.client.object('MobileAudioController');
      const signals = { Speaker: 'doSetSpeaker', Earpiece: 'doSetEarpiece', Bluetooth: 'doSetBluetoothHeadset', CarPlay: 'doSetCarPlay' };
      if (!signals[kind])
        throw new Error('Unknown device type');
      audio[signals[kind]].emit();
    });
  }
}
