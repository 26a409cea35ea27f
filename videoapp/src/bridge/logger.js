// Log lines of the app: written to the console and sent to the client,
// which stores them in its log database.
import { BowserToClient, LogLevel, now } from './frames.js';

let client = null;
let debugOn = true;

export function setupLogger(bridgeClient, debug) {
  client = bridgeClient;
  debugOn = debug;
}

export function isDebugOn() {
  return debugOn;
}

function toText(value) {
  if (value instanceof Error)
    return value.name + ': ' + value.message;
  if (value && typeof value === 'object') {
    if (typeof value.name === 'string' && typeof value.message === 'string')
      return value.name + ': ' + value.message;
    try {
      return JSON.stringify(value);
    } catch {
      return String(value);
    }
  }
  return String(value);
}

export function formatMessage(category, text, args) {
  const prefixed = '[' + category + '] ' + toText(text);
  return args.length ? prefixed + ' ' + args.map(toText).join(', ') : prefixed;
}

function sendLog(level, category, message) {
  if (!client)
    return;
  client.sendFrame(BowserToClient.create({
    logmessage: { level, threadId: '', message, category, time: now() },
  }));
}

export function logger(category) {
  const write = (consoleFn, level) => (text, ...args) => {
    const message = formatMessage(category, text, args);
    consoleFn(message);
    sendLog(level, category, message);
  };
  const info = write(console.info, LogLevel.INFO);
  const warn = write(console.warn, LogLevel.WARNING);
  const error = write(console.error, LogLevel.CRITICAL);
  const debugWrite = write(console.debug, LogLevel.DEBUG);
  return {
    info,
    warn,
    error,
    debug: (text, ...args) => {
      if (debugOn)
        debugWrite(text, ...args);
    },
    // Received frames, debug only.
    message: (text, ...args) => {
      if (debugOn)
        debugWrite(text, ...args);
    },
  };
}
