// Module resolution for the app's own modules run under Node: "vx-frames" is
// the frame code in the build folder (VX_FRAMES_JS, as the bundler is told),
// and the bare imports of that file are found in the app's packages.
let framesUrl;
let packageUrl;

export function initialize(data) {
  framesUrl = data.framesUrl;
  packageUrl = data.packageUrl;
}

export function resolve(specifier, context, nextResolve) {
  if (specifier === 'vx-frames')
    return { url: framesUrl, shortCircuit: true };
  if (context.parentURL === framesUrl && !specifier.startsWith('.') && !specifier.startsWith('node:'))
    return nextResolve(specifier, { ...context, parentURL: packageUrl });
  return nextResolve(specifier, context);
}
