import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { defineConfig } from 'vite';
import vue from '@vitejs/plugin-vue';

// The person-segmentation package loads its script, WebAssembly and model
// files itself from "../assets/" relative to the page: they go into the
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

export default defineConfig({
  base: '/',
  plugins: [vue(), segmentationAssets()],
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
