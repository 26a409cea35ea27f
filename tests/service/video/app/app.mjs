// A scripted stand-in for the video app: connects to the client's websocket
// and reports on stdout, one JSON object a line, what happens:
//   {"event":"open"} | {"event":"frame","data":<base64>} | {"event":"close","code":<n>}
//   {"event":"channel","objects":[...],"members":{<object>:{"methods":[..],"signals":[..],"properties":[..]}}}
//     once the web channel is initialised (members as the client described them)
//   {"event":"result","name":..,"value":..} for a finished channel call
//   {"event":"signal","name":..} for a channel signal that fired
// and takes commands on stdin, one JSON object a line:
//   {"cmd":"send","data":<base64>}     one binary frame as given
//   {"cmd":"call","object":..,"method":..,"args":[..],"name":..}
//   {"cmd":"watch","object":..,"signal":..}
//   {"cmd":"close"}
// Usage: node app.mjs <ws url> <origin> [<path of qwebchannel.js>]
import { createRequire } from 'node:module';
import readline from 'node:readline';
import WebSocket from 'ws';

const [url, origin, channelScript] = process.argv.slice(2);
const require = createRequire(import.meta.url);

function out(obj) {
  process.stdout.write(JSON.stringify(obj) + '\n');
}

// The two frame members the channel needs, in the protobuf wire format:
// field 80, length-delimited, holding field 1 (json_payload).
function varint(n) {
  const bytes = [];
  while (n > 0x7f) {
    bytes.push((n & 0x7f) | 0x80);
    n >>>= 7;
  }
  bytes.push(n);
  return Buffer.from(bytes);
}

function readVarint(buf, pos) {
  let value = 0;
  let shift = 0;
  for (;;) {
    const b = buf[pos++];
    value += (b & 0x7f) * 2 ** shift;
    if (!(b & 0x80)) return [value, pos];
    shift += 7;
  }
}

function channelFrame(text) {
  const payload = Buffer.from(text, 'utf8');
  const inner = Buffer.concat([Buffer.from([0x0a]), varint(payload.length), payload]);
  return Buffer.concat([varint((80 << 3) | 2), varint(inner.length), inner]);
}

// The JSON text of a frame's field 80, or null.
function channelPayload(buf) {
  let pos = 0;
  while (pos < buf.length) {
    let key;
    [key, pos] = readVarint(buf, pos);
    const field = Math.floor(key / 8);
    const wire = key & 7;
    if (wire === 0) {
      [, pos] = readVarint(buf, pos);
    } else if (wire === 2) {
      let len;
      [len, pos] = readVarint(buf, pos);
      const body = buf.subarray(pos, pos + len);
      pos += len;
      if (field === 80) {
        let p = 0;
        while (p < body.length) {
          let k;
          [k, p] = readVarint(body, p);
          let l;
          [l, p] = readVarint(body, p);
          if (k === 0x0a) return body.subarray(p, p + l).toString('utf8');
          p += l;
        }
        return '';
      }
    } else if (wire === 1) {
      pos += 8;
    } else if (wire === 5) {
      pos += 4;
    } else {
      return null;
    }
  }
  return null;
}

const socket = new WebSocket(url, { origin });
socket.binaryType = 'nodebuffer';
let channel = null;
let members = {};
const transport = {
  send(text) {
    socket.send(channelFrame(text));
  },
  onmessage: null,
};

socket.on('open', () => {
  out({ event: 'open' });
  if (channelScript) {
    const { QWebChannel } = require(channelScript);
    new QWebChannel(transport, (ch) => {
      channel = ch;
      out({ event: 'channel', objects: Object.keys(ch.objects).sort(), members });
    });
  }
});

socket.on('message', (data) => {
  const payload = channelPayload(data);
  if (payload !== null && transport.onmessage) {
    // The answer to the channel's init names every member of every object.
    try {
      const message = JSON.parse(payload);
      if (message.type === 10 && message.data && typeof message.data === 'object' && !Object.keys(members).length) {
        for (const [name, desc] of Object.entries(message.data)) {
          if (desc && Array.isArray(desc.methods)) {
            members[name] = {
              methods: desc.methods.map((m) => m[0]),
              signals: (desc.signals || []).map((m) => m[0]),
              properties: (desc.properties || []).map((p) => p[1]),
            };
          }
        }
      }
    } catch {
      // not JSON: the channel reports it
    }
    transport.onmessage({ data: payload });
    return;
  }
  out({ event: 'frame', data: Buffer.from(data).toString('base64') });
});

socket.on('close', (code) => {
  out({ event: 'close', code });
  process.exit(0);
});

socket.on('error', (err) => out({ event: 'error', message: String(err.message) }));

const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const cmd = JSON.parse(line);
  if (cmd.cmd === 'send') {
    socket.send(Buffer.from(cmd.data, 'base64'));
  } else if (cmd.cmd === 'close') {
    socket.close();
  } else if (cmd.cmd === 'call') {
    const object = channel.objects[cmd.object];
    if (!object || typeof object[cmd.method] !== 'function') {
      out({ event: 'result', name: cmd.name || cmd.method, value: null, missing: true });
      return;
    }
    object[cmd.method](...(cmd.args || []), (value) =>
      out({ event: 'result', name: cmd.name || cmd.method, value: value === undefined ? null : value }),
    );
  } else if (cmd.cmd === 'watch') {
    channel.objects[cmd.object][cmd.signal].connect(() => out({ event: 'signal', name: cmd.signal }));
    out({ event: 'result', name: 'watch', value: null });
  }
});
rl.on('close', () => socket.close());
