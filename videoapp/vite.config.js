import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { defineConfig } from 'vite';
import vue from '@vitejs/plugin-vue';

// The person-segmentation package loads its script, WebAssembly and model
// files itself from "assets/" relative to the page: they go into the
// bundle under their own names.
const segmentationDir = resolve(import.meta.dirname, 'node_modules/@mediapipe/selfie_segmentation');
const segmentationFiles = [
  'selfie_segmentation.js',
  'selfie_segmentation.binarypb',
  'selfie_segmentation_landscape.tflite',
  'selfie_segmentation_solution_simd_wasm_bin.js',
  'selfie_segmentation_solution_simd_wasm_bin.wasm',
  'selfie_segmentation_solution_simd_wasm_bin.data',
];

function segmentationAssets() {
  return {
    name: 'segmentation-assets',
    generateBundle() {
      for (const file of segmentationFiles)
        this.emitFile({ type: 'asset', fileName: `assets/${file}`, source: readFileSync(resolve(segmentationDir, file)) });
    },
  };
}

// The frame code is made into the build folder (VX_FRAMES_JS); its own
// import of the protobuf runtime is found in this folder's packages.
const framesFile = process.env.VX_FRAMES_JS;
if (!framesFile)
  throw new Error('VX_FRAMES_JS names no frame code (the build sets it)');

export default defineConfig({
  // The client serves the app below a folder of its own: every address
  // the app uses is relative to the page.
  base: './',
  plugins: [vue(), segmentationAssets()],
  resolve: {
    alias: [
      { find: /^vx-frames$/, replacement: framesFile },
      { find: /^protobufjs\/minimal\.js$/, replacement: resolve(import.meta.dirname, 'node_modules/protobufjs/minimal.js') },
    ],
  },
  build: {
    outDir: process.env.VX_BOWSER_OUT || 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
    // Fonts and pictures stay files of their own.
    assetsInlineLimit: 0,
    chunkSizeWarningLimit: 2000,
    reportCompressedSize: false,
    rollupOptions: {
      output: {
        entryFileNames: 'assets/index-[hash].js',
        assetFileNames: 'assets/[name]-[hash][extname]',
        // One application script.
        inlineDynamicImports: true,
      },
    },
  },
});
