// Blurs or replaces the background behind the person before the camera is
// published: a person mask per frame from the segmentation package, the
// frame composed on a hidden canvas, the canvas published as the camera.
import { logger } from '../bridge/logger.js';

const log = logger('store');

// The built-in pictures, by the name the client stores.
const pictures = import.meta.glob('../assets/backgrounds/*-1920x1080.jpg', { eager: true, query: '?url', import: 'default' });

export function pictureUrl(name) {
  if (name === 'custom')
    return '../assets/custom-1920x1080.jpg';
  if (!name || name === 'blur' || name === 'none')
    return null;
  const suffix = 'assets/backgrounds/' + name + '-1920x1080.jpg';
  const key = Object.keys(pictures).find((path) => path.endsWith(suffix));
  return key ? pictures[key] : null;
}

let segmentationScript = null;

// The package is a script of its own that sets a global; it is loaded from
// the app's assets on first use.
function loadSegmentation() {
  if (window.SelfieSegmentation)
    return Promise.resolve(window.SelfieSegmentation);
  if (!segmentationScript) {
    segmentationScript = new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = new URL('../assets/selfie_segmentation.js', window.location.href).href;
      script.crossOrigin = 'anonymous';
      script.onload = () => resolve(window.SelfieSegmentation);
      script.onerror = () => {
        segmentationScript = null;
        reject(new Error('segmentation script failed to load'));
      };
      document.head.appendChild(script);
    });
  }
  return segmentationScript;
}

// The part of a picture that covers a canvas of the given size when scaled
// without stretching, centred: [sx, sy, sw, sh] in picture pixels.
export function coverCrop(pictureWidth, pictureHeight, canvasWidth, canvasHeight) {
  let scale = Math.min(canvasWidth / pictureWidth, canvasHeight / pictureHeight);
  if (pictureWidth * scale < canvasWidth)
    scale = canvasWidth / pictureWidth;
  else if (pictureHeight * scale < canvasHeight)
    scale = canvasHeight / pictureHeight;
  const sw = Math.min(pictureWidth, canvasWidth / scale);
  const sh = Math.min(pictureHeight, canvasHeight / scale);
  return [(pictureWidth - sw) / 2, (pictureHeight - sh) / 2, sw, sh];
}

export class BackgroundEffect {
  constructor(store) {
    this.store = store;
    this.canvas = document.createElement('canvas');
    this.context = this.canvas.getContext('2d');
    this.video = document.createElement('video');
    this.video.muted = true;
    this.video.playsInline = true;
    this.segmenter = null;
    this.segmenterReady = null;
    this.warming = false;
    this.backgroundImage = null;
    this.rawStream = null;
    this.frameTimer = null;
    this.startTimer = null;
    this.busy = false;
    this.background = '';
    this.processedFrames = 0;
  }

  ensureSegmenter() {
    if (!this.segmenterReady) {
      this.segmenterReady = this.createSegmenter().catch((error) => {
        this.segmenterReady = null;
        throw error;
      });
    }
    return this.segmenterReady;
  }

  async createSegmenter() {
    const SelfieSegmentation = await loadSegmentation();
    const base = new URL('../assets/', window.location.href).href;
    const segmenter = new SelfieSegmentation({ locateFile: (file) => base + file });
    segmenter.setOptions({ modelSelection: 1, selfieMode: false });
    segmenter.onResults((results) => {
      if (!this.warming)
        this.composite(results);
    });
    await segmenter.initialize();
    // One small frame through the whole graph sets up its first run, which
    // costs far more than any later one.
    const warmUp = document.createElement('canvas');
    warmUp.width = 256;
    warmUp.height = 144;
    this.warming = true;
    try {
      await segmenter.send({ image: warmUp });
    } finally {
      this.warming = false;
    }
    this.segmenter = segmenter;
    return segmenter;
  }

  // Loads and starts the segmentation ahead of the camera, once a background
  // that needs it is chosen, so that the first processed frame does not
  // wait for the WebAssembly and the model.
  prepare(name) {
    if (!name || name === 'none')
      return;
    this.ensureSegmenter().catch((error) => log.warn('segmentation not ready', error));
  }

  async init(stream) {
    const name = this.store.videoBackground;
    this.background = name;
    if (name === 'none') {
      this.store.publisherMediaCamera = stream;
      return stream;
    }
    const url = pictureUrl(name);
    this.backgroundImage = null;
    if (url) {
      const image = new Image();
      image.src = url;
      this.backgroundImage = image;
      image.decode().catch((error) => log.warn('background picture not loaded', name, error));
    }
    this.rawStream = stream;
    await this.play(stream);
    return this.startProcessing(stream);
  }

  play(stream) {
    return new Promise((resolve, reject) => {
      this.video.onplaying = () => resolve();
      this.video.onerror = () => reject(new Error('camera video failed'));
      this.video.srcObject = stream;
      this.video.play().catch(reject);
    });
  }

  async updateStream(stream) {
    this.rawStream = stream;
    if (this.background === 'none')
      return stream;
    await this.play(stream);
    this.stopTimers();
    return this.startProcessing(stream);
  }

  startProcessing(stream) {
    const track = stream.getVideoTracks()[0];
    if (!this.canvas || !this.video || !track)
      return stream;
    const settings = track.getSettings();
    this.canvas.width = settings.width || this.video.videoWidth || 640;
    this.canvas.height = settings.height || this.video.videoHeight || 480;
    const frameRate = settings.frameRate || 30;
    this.stopTimers();
    this.startTimer = setTimeout(() => {
      this.startTimer = null;
      this.ensureSegmenter().then(() => {
        if (this.rawStream !== stream)
          return;
        this.frameTimer = setInterval(() => this.tick(), Math.round(1000 / frameRate));
      }).catch((error) => log.error('segmentation failed to start', error));
    }, 1000);
    const processed = this.canvas.captureStream(frameRate);
    this.store.publisherMediaCamera = processed;
    return processed;
  }

  tick() {
    if (this.busy || !this.segmenter || this.video.readyState < 2)
      return;
    this.busy = true;
    this.segmenter.send({ image: this.video }).catch((error) => {
      this.busy = false;
      log.warn('segmentation failed', error);
    });
  }

  composite(results) {
    const ctx = this.context;
    const { width, height } = this.canvas;
    ctx.save();
    ctx.clearRect(0, 0, width, height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
    ctx.drawImage(results.segmentationMask, 0, 0, width, height);
    ctx.globalCompositeOperation = 'source-out';
    if (this.background === 'blur') {
      ctx.filter = 'blur(10px)';
      ctx.drawImage(results.image, 0, 0, width, height);
      ctx.filter = 'blur(0px)';
    } else if (this.background) {
      ctx.fillStyle = 'rgba(0,0,0,1)';
      ctx.fillRect(0, 0, width, height);
      ctx.globalCompositeOperation = 'source-atop';
      const image = this.backgroundImage;
      if (image && image.complete && image.naturalWidth) {
        const [sx, sy, sw, sh] = coverCrop(image.naturalWidth, image.naturalHeight, width, height);
        ctx.drawImage(image, sx, sy, sw, sh, 0, 0, width, height);
      }
    } else {
      ctx.drawImage(results.image, 0, 0, width, height);
    }
    ctx.globalCompositeOperation = 'destination-atop';
    ctx.drawImage(results.image, 0, 0, width, height);
    ctx.restore();
    this.processedFrames += 1;
    this.busy = false;
  }

  stopTimers() {
    if (this.startTimer)
      clearTimeout(this.startTimer);
    if (this.frameTimer)
      clearInterval(this.frameTimer);
    this.startTimer = null;
    this.frameTimer = null;
  }

  reset() {
    this.stopTimers();
    if (this.rawStream)
      this.rawStream.getTracks().forEach((t) => t.stop());
    this.rawStream = null;
    this.video.srcObject = null;
    this.busy = false;
  }
}
