// The video app's side of the bridge benchmark: connects to the client's
// websocket and, on commands from stdin (one JSON object a line), counts or
// times the candidate frames it gets and sends its own. Times are
// process.hrtime (CLOCK_MONOTONIC, as the benchmark's steady clock), in ns.
//   {"cmd":"count","n":N}   -> {"event":"counted","last":ns} after N frames
//   {"cmd":"latency","n":N} -> {"event":"latency","values":[ns..]} after N frames
//   {"cmd":"burst","n":N,"media":..}            N frames at once -> {"event":"sent","start":ns}
//   {"cmd":"paced","n":N,"rate":R,"media":..}   N frames, R a second -> {"event":"sent","start":ns}
// Every command is acknowledged with {"event":"ack"} before it runs.
// Usage: node app.mjs <ws url> <origin> <folder with node_modules/ws>
import { createRequire } from 'node:module';
import readline from 'node:readline';

const [url, origin, modules] = process.argv.slice(2);
const WebSocket = createRequire(modules + '/package.json')('ws');
const now = () => process.hrtime.bigint();
const out = (obj) => process.stdout.write(JSON.stringify(obj) + '\n');

function varint(n) {
  const bytes = [];
  while (n > 0x7f) {
    bytes.push((n & 0x7f) | 0x80);
    n >>>= 7;
  }
  bytes.push(n);
  return Buffer.from(bytes);
}

function field(number, body) {
  return Buffer.concat([varint((number << 3) | 2), varint(body.length), body]);
}

// BowserToClient { candidateEvent(6) { media(1), candidate(2) { sdp(4) } } }
function candidateFrame(media, sdp) {
  const event = Buffer.concat([field(1, Buffer.from(media)), field(2, field(4, Buffer.from(sdp)))]);
  return field(6, event);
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

// The length-delimited field of that number in buf, or null.
function sub(buf, number) {
  let pos = 0;
  while (pos < buf.length) {
    let key;
    [key, pos] = readVarint(buf, pos);
    const wire = key & 7;
    if (wire === 0) {
      [, pos] = readVarint(buf, pos);
      continue;
    }
    if (wire !== 2) return null;
    let len;
    [len, pos] = readVarint(buf, pos);
    if (key >>> 3 === number) return buf.subarray(pos, pos + len);
    pos += len;
  }
  return null;
}

// The send time in a ClientToBowser candidate frame (12 > 2 > 4: "t=<ns>").
function sentAt(buf) {
  const event = sub(buf, 12);
  const candidate = event && sub(event, 2);
  const sdp = candidate && sub(candidate, 4);
  return sdp ? BigInt(sdp.toString().slice(2)) : null;
}

let counting = 0;
let timing = 0;
let values = [];

const socket = new WebSocket(url, { origin });
socket.binaryType = 'nodebuffer';
socket.on('open', () => out({ event: 'open' }));
socket.on('close', () => process.exit(0));
socket.on('error', (err) => out({ event: 'error', message: String(err.message) }));
socket.on('message', (data) => {
  if (counting > 0 && sentAt(data) !== null && --counting === 0) out({ event: 'counted', last: String(now()) });
  if (timing > 0) {
    const t = sentAt(data);
    if (t === null) return;
    values.push(Number(now() - t));
    if (--timing === 0) out({ event: 'latency', values });
  }
});

const rl = readline.createInterface({ input: process.stdin });
rl.on('line', (line) => {
  const cmd = JSON.parse(line);
  out({ event: 'ack' });
  if (cmd.cmd === 'count') {
    counting = cmd.n;
  } else if (cmd.cmd === 'latency') {
    values = [];
    timing = cmd.n;
  } else if (cmd.cmd === 'burst') {
    const start = now();
    for (let i = 0; i < cmd.n; ++i) socket.send(candidateFrame(cmd.media, 't=' + now()));
    out({ event: 'sent', start: String(start) });
  } else if (cmd.cmd === 'paced') {
    const start = now();
    const period = 1e9 / cmd.rate;
    let sent = 0;
    const tick = () => {
      const due = Math.min(cmd.n, Math.floor(Number(now() - start) / period) + 1);
      while (sent < due) {
        socket.send(candidateFrame(cmd.media, 't=' + now()));
        ++sent;
      }
      if (sent < cmd.n) setTimeout(tick, 0.5);
      else out({ event: 'sent', start: String(start) });
    };
    tick();
  }
});
rl.on('close', () => socket.close());
