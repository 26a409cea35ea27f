// Blurs or replaces the background behind the person before the camera is
// published: a person mask from the segmentation package, the frame composed
// on a hidden canvas, the canvas published as the camera.
//
// Every camera frame is composed with the last mask; the segmentation runs
// beside it on a small copy of the frame, at most one frame at a time and on
// the processor (its graphics path costs far more than it saves on software
// OpenGL). The blurred background is drawn at a quarter of the size and
// scaled up. Until the first mask arrives the whole frame is background, so
// the first frame goes out at once and never shows the room unblurred.
import { logger } from '../bridge/logger.js';

const log = logger('store');

// The built-in pictures, by the name the client stores.
const pictures = import.meta.glob('../assets/backgrounds/*-1920x1080.jpg', { eager: true, query: '?url', import: 'default' });

export function pictureUrl(name) {
  if (name === 'custom')
    return 'assets/custom-1920x1080.jpg';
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
      script.src = new URL('assets/selfie_segmentation.js', window.location.href).href;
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

// The size of the segmentation's input: its landscape model's own size.
export const MASK_WIDTH = 256;
export const MASK_HEIGHT = 144;

// The background blur: blur(10px) on the camera's frame, done at a quarter of
// its size (the blur keeps only low frequencies, which survive the scaling).
const BLUR_SCALE = 4;
const BLUR_RADIUS = 10;

// The composed frames per second the effect must hold (or nine tenths of the
// camera's own rate when that is lower), measured over the first frames
// after the first mask; a way is kept when it holds the goal with a fifth
// to spare, for the rest of a call is seldom as quiet as its first seconds.
// A way that misses it gives way to the next, cheaper one: a mask on fewer
// frames, the frames between composed with the last mask.
export const GOAL_FRAME_RATE = 15;
const HEADROOM = 1.2;
const MEASURED_FRAMES = 30;
export const EFFECT_PATHS = [
  { name: 'every frame', maskEvery: 1 },
  { name: 'every second frame', maskEvery: 2 },
  { name: 'every fourth frame', maskEvery: 4 },
  { name: 'every eighth frame', maskEvery: 8 },
];

function canvasOf(width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

export class BackgroundEffect {
  constructor(store) {
    this.store = store;
    this.canvas = document.createElement('canvas');
    this.context = this.canvas.getContext('2d');
    this.video = document.createElement('video');
    this.video.muted = true;
    this.video.playsInline = true;
    // The segmentation's input, its last mask, the frame at a quarter of
    // the size and blurred, the picture scaled to the canvas and the picture
    // cut where the person is.
    this.input = canvasOf(MASK_WIDTH, MASK_HEIGHT);
    this.inputContext = this.input.getContext('2d');
    this.mask = canvasOf(MASK_WIDTH, MASK_HEIGHT);
    this.maskContext = this.mask.getContext('2d');
    this.hasMask = false;
    this.small = canvasOf(1, 1);
    this.smallContext = this.small.getContext('2d');
    this.blurred = canvasOf(1, 1);
    this.blurredContext = this.blurred.getContext('2d');
    this.backdrop = canvasOf(1, 1);
    this.layer = canvasOf(1, 1);
    this.layerContext = this.layer.getContext('2d');
    this.backdropDrawn = false;
    this.generation = 0;
    this.sentGeneration = 0;
    this.segmenter = null;
    this.segmenterReady = null;
    this.warming = false;
    this.backgroundImage = null;
    this.rawStream = null;
    this.frameTimer = null;
    this.busy = false;
    this.background = '';
    this.processedFrames = 0;
    this.path = 0;
    this.pathSettled = false;
    this.measureStart = null;
    this.measuredFrames = 0;
    this.sinceMask = 0;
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
    const base = new URL('assets/', window.location.href).href;
    const segmenter = new SelfieSegmentation({ locateFile: (file) => base + file });
    segmenter.setOptions({ modelSelection: 1, selfieMode: false, useCpuInference: true });
    segmenter.onResults((results) => {
      if (!this.warming)
        this.takeMask(results.segmentationMask);
    });
    await segmenter.initialize();
    // One frame of the input's size through the whole graph sets up its
    // first run, which costs far more than any later one.
    this.warming = true;
    try {
      await segmenter.send({ image: canvasOf(MASK_WIDTH, MASK_HEIGHT) });
    } finally {
      this.warming = false;
    }
    this.segmenter = segmenter;
    return segmenter;
  }

  // Loads and starts the segmentation ahead of the camera, once a background
  // that needs it is chosen, so that the first mask does not wait for the
  // WebAssembly and the model.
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
    this.backdropDrawn = false;
    if (url) {
      const image = new Image();
      image.src = url;
      this.backgroundImage = image;
      image.decode().then(() => {
        if (this.backgroundImage === image)
          this.backdropDrawn = false;
      }).catch((error) => log.warn('background picture not loaded', name, error));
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
    const width = settings.width || this.video.videoWidth || 640;
    const height = settings.height || this.video.videoHeight || 480;
    this.canvas.width = width;
    this.canvas.height = height;
    this.small.width = this.blurred.width = Math.max(1, Math.round(width / BLUR_SCALE));
    this.small.height = this.blurred.height = Math.max(1, Math.round(height / BLUR_SCALE));
    const frameRate = settings.frameRate || 30;
    this.stopTimers();
    this.path = 0;
    this.pathSettled = false;
    this.goalRate = Math.min(GOAL_FRAME_RATE * HEADROOM, 0.9 * frameRate);
    this.restartMeasure();
    this.ensureSegmenter().catch((error) => log.error('segmentation failed to start', error));
    const processed = this.canvas.captureStream(frameRate);
    this.frameTimer = setInterval(() => this.tick(), Math.round(1000 / frameRate));
    // The first frame now: the canvas stream sends nothing until drawn.
    this.tick();
    this.store.publisherMediaCamera = processed;
    return processed;
  }

  tick() {
    if (this.video.readyState < 2)
      return;
    this.composite();
    if (!this.segmenter || this.busy)
      return;
    if (this.hasMask && ++this.sinceMask < EFFECT_PATHS[this.path].maskEvery)
      return;
    this.sinceMask = 0;
    this.busy = true;
    this.sentGeneration = this.generation;
    this.inputContext.drawImage(this.video, 0, 0, MASK_WIDTH, MASK_HEIGHT);
    this.segmenter.send({ image: this.input }).catch((error) => log.warn('segmentation failed', error))
      .finally(() => { this.busy = false; });
  }

  takeMask(mask) {
    // A mask of a frame sent before the camera was switched off is dropped.
    if (this.sentGeneration !== this.generation)
      return;
    this.maskContext.clearRect(0, 0, MASK_WIDTH, MASK_HEIGHT);
    this.maskContext.drawImage(mask, 0, 0, MASK_WIDTH, MASK_HEIGHT);
    this.hasMask = true;
  }

  // The background over the frame, cut where the mask has the person: for
  // "blur" the frame blurred at a quarter of the size, for a picture the
  // picture covering the canvas on black (drawn once per size).
  backgroundLayer(width, height) {
    let ctx;
    if (this.background === 'blur') {
      const { width: w, height: h } = this.small;
      this.smallContext.drawImage(this.canvas, 0, 0, w, h);
      ctx = this.blurredContext;
      // The sharp frame below: the blur fades out at the edges, where it
      // would otherwise leave the canvas transparent.
      ctx.globalCompositeOperation = 'copy';
      ctx.drawImage(this.small, 0, 0);
      ctx.globalCompositeOperation = 'source-over';
      ctx.filter = `blur(${BLUR_RADIUS / BLUR_SCALE}px)`;
      ctx.drawImage(this.small, 0, 0);
      ctx.filter = 'none';
    } else {
      ctx = this.layerContext;
      ctx.globalCompositeOperation = 'copy';
      ctx.drawImage(this.pictureBackdrop(width, height), 0, 0);
    }
    ctx.globalCompositeOperation = 'destination-out';
    ctx.drawImage(this.mask, 0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.globalCompositeOperation = 'source-over';
    return ctx.canvas;
  }

  pictureBackdrop(width, height) {
    const backdrop = this.backdrop;
    if (backdrop.width !== width || backdrop.height !== height) {
      backdrop.width = width;
      backdrop.height = height;
      this.layer.width = width;
      this.layer.height = height;
      this.backdropDrawn = false;
    }
    if (!this.backdropDrawn) {
      const ctx = backdrop.getContext('2d');
      ctx.fillStyle = 'rgba(0,0,0,1)';
      ctx.fillRect(0, 0, width, height);
      const image = this.backgroundImage;
      if (image && image.complete && image.naturalWidth) {
        ctx.imageSmoothingQuality = 'high';
        const [sx, sy, sw, sh] = coverCrop(image.naturalWidth, image.naturalHeight, width, height);
        ctx.drawImage(image, sx, sy, sw, sh, 0, 0, width, height);
        this.backdropDrawn = true;
      }
    }
    return backdrop;
  }

  // The sharp frame, the background over it where the person is not (with
  // the empty name the frame alone).
  composite() {
    const ctx = this.context;
    const { width, height } = this.canvas;
    ctx.drawImage(this.video, 0, 0, width, height);
    if (this.background)
      ctx.drawImage(this.backgroundLayer(width, height), 0, 0, width, height);
    this.processedFrames += 1;
    if (this.hasMask)
      this.measure();
  }

  restartMeasure() {
    this.measureStart = null;
    this.measuredFrames = 0;
  }

  // The composed rate over the first frames with a mask; too slow a way
  // gives way to the next one, which is measured anew.
  measure() {
    if (this.pathSettled)
      return;
    const now = performance.now();
    if (this.measureStart === null) {
      this.measureStart = now;
      return;
    }
    this.measuredFrames += 1;
    if (this.measuredFrames < MEASURED_FRAMES)
      return;
    const rate = this.measuredFrames * 1000 / (now - this.measureStart);
    const path = EFFECT_PATHS[this.path];
    if (rate >= this.goalRate || this.path === EFFECT_PATHS.length - 1) {
      this.pathSettled = true;
      log.info(`background effect: mask on ${path.name}, ${rate.toFixed(1)} frames/s`);
      return;
    }
    this.path += 1;
    log.info(`background effect: ${rate.toFixed(1)} frames/s with a mask on ${path.name}, taking a mask on ${EFFECT_PATHS[this.path].name}`);
    this.restartMeasure();
  }

  stopTimers() {
    if (this.frameTimer)
      clearInterval(this.frameTimer);
    this.frameTimer = null;
  }

  reset() {
    this.stopTimers();
    if (this.rawStream)
      this.rawStream.getTracks().forEach((t) => t.stop());
    this.rawStream = null;
    this.video.srcObject = null;
    this.generation += 1;
    this.maskContext.clearRect(0, 0, MASK_WIDTH, MASK_HEIGHT);
    this.hasMask = false;
  }
}
