// The demo's media server side: headless Chromium with its fake camera,
// linked to the test server's media relay. Once the client holds its call a
// colleague's camera is announced; the client subscribes and the video app
// shows the fake camera's picture. The user's own camera, when started in
// the app, is answered and received here.
//   node scripts/demo-media.mjs <relay port>
import { launchBrowser } from '../tests/videoapp/support.mjs';
import { RelayPeer } from '../tests/videoapp/relaypeer.mjs';
import http from 'node:http';
import { once } from 'node:events';

const port = Number(process.argv[2]);
if (!port) {
  console.error('usage: demo-media.mjs <relay port>');
  process.exit(2);
}

// The peer page needs an origin of its own on 127.0.0.1.
const pageServer = http.createServer((req, res) => {
  res.writeHead(200, { 'Content-Type': 'text/html' });
  res.end('<!doctype html><title>media peer</title>');
});
pageServer.listen(0, '127.0.0.1');
await once(pageServer, 'listening');

const browser = await launchBrowser();
const context = await browser.newContext();
const peer = await new RelayPeer(port, await context.newPage(), `http://127.0.0.1:${pageServer.address().port}/`).start();
let announced = false;
setInterval(async () => {
  if (!announced && peer.of('ready').length > 0) {
    announced = true;
    const media = await peer.announce('users/user-7');
    console.log(`demo-media: announced ${media}`);
  }
}, 200);

const stop = async () => {
  peer.close();
  await browser.close();
  process.exit(0);
};
process.on('SIGTERM', stop);
process.on('SIGINT', stop);
