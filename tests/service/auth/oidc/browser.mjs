// A scripted web browser for the sign-in tests: follows the authorization
// URL, signs in on the provider's login form and follows the redirects to the
// client's reply listener, whose page it fetches like a browser would.
//
//   node browser.mjs <url>
//
// VX_BROWSER_ACTION: "login" (default) submits the form, "abort" cancels on
// the provider's page, "ignore" does nothing at all.
// VX_BROWSER_LOG: file to which every step is appended.
import fs from 'node:fs';

const log = (line) => {
  if (process.env.VX_BROWSER_LOG) fs.appendFileSync(process.env.VX_BROWSER_LOG, `${line}\n`);
};
const cookies = new Map();
const cookieHeader = () => [...cookies].map(([k, v]) => `${k}=${v}`).join('; ');
const keepCookies = (response) => {
  for (const line of response.headers.getSetCookie?.() ?? []) {
    const [pair] = line.split(';');
    const eq = pair.indexOf('=');
    const value = pair.slice(eq + 1);
    if (value === '' || /expires=Thu, 01 Jan 1970/i.test(line)) cookies.delete(pair.slice(0, eq));
    else cookies.set(pair.slice(0, eq), value);
  }
};

async function request(url, options = {}) {
  for (let hops = 0; hops < 20; ++hops) {
    log(`${options.method || 'GET'} ${url}`);
    const response = await fetch(url, {
      ...options,
      redirect: 'manual',
      headers: { ...(options.headers || {}), cookie: cookieHeader() },
    });
    keepCookies(response);
    const location = response.headers.get('location');
    if (response.status >= 300 && response.status < 400 && location) {
      url = new URL(location, url).toString();
      options = {};
      continue;
    }
    return { url, status: response.status, body: await response.text() };
  }
  throw new Error('too many redirects');
}

const action = process.env.VX_BROWSER_ACTION || 'login';
const start = process.argv[2];
log(`open ${start}`);
if (action === 'ignore') process.exit(0);

try {
  let page = await request(start);
  for (let forms = 0; forms < 5; ++forms) {
    const form = page.body.match(/<form[^>]*action="([^"]+)"[^>]*>([\s\S]*?)<\/form>/);
    if (!form) break;
    if (action === 'abort') {
      const abort = page.body.match(/href="([^"]*\/abort)"/);
      page = await request(new URL(abort[1], page.url).toString());
      continue;
    }
    const fields = new URLSearchParams();
    for (const input of form[2].matchAll(/<input[^>]*name="([^"]+)"[^>]*>/g)) {
      const value = input[0].match(/value="([^"]*)"/);
      fields.set(input[1], value ? value[1] : '');
    }
    if (fields.has('login')) fields.set('login', 'alice');
    if (fields.has('password')) fields.set('password', 'secret');
    page = await request(new URL(form[1], page.url).toString(), {
      method: 'POST',
      headers: { 'content-type': 'application/x-www-form-urlencoded' },
      body: fields.toString(),
    });
  }
  log(`done ${page.status} ${page.url}`);
  log(`page ${page.body.length} ${page.body.includes('Proceed in the app') ? 'callback-page' : 'other-page'}`);
} catch (error) {
  log(`error ${error}`);
  process.exit(1);
}
