// What the page's address tells the app.
const params = new URLSearchParams(window.location.search);

export const wsport = params.get('wsport') || '17887';
// Debug logging and the connection indicator are on unless told "false".
export const debug = params.get('debug') !== 'false';
// The client hands the page a token for this run; the websocket carries it back.
export const token = params.get('token') || '';

export function socketUrl() {
  const base = 'ws://127.0.0.1:' + wsport + '/socket';
  return token ? base + '?token=' + encodeURIComponent(token) : base;
}
