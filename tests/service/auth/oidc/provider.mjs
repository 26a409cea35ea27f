// Test OpenID provider for the sign-in tests.
//
//   node provider.mjs <cert.pem> <key.pem> [port]
//
// Serves the provider over HTTPS on 127.0.0.1 (or VX_OIDC_HOST) below the path
// /auth/realms/vesmor, with the public client "vesmor-app" (PKCE S256
// required, redirects to http://localhost:3000-3009/app/user/), the scope
// "openid" and JWT access tokens that carry the claim "instances".
// Prints "listening <port>" once it accepts connections.
//
// Control endpoints for the tests (outside the provider's path):
//   POST /control/instances   body: JSON array, the next tokens' "instances"
//   GET  /control/requests    JSON array of the query strings of every
//                             authorization request so far
import https from 'node:https';
import fs from 'node:fs';
import Provider from 'oidc-provider';

const [certFile, keyFile, portArg] = process.argv.slice(2);
const host = process.env.VX_OIDC_HOST || '127.0.0.1';
const prefix = '/auth/realms/vesmor';
let instances = JSON.parse(process.env.VX_OIDC_INSTANCES || '["acme"]');
const authorizationRequests = [];

const server = https.createServer({ cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) });
server.listen(Number(portArg || 0), host, () => {
  const port = server.address().port;
  const issuer = `https://${host}:${port}${prefix}`;
  const redirectUris = [];
  for (let p = 3000; p <= 3009; ++p) redirectUris.push(`http://localhost:${p}/app/user/`);
  const resource = 'urn:vesmor:api';

  const provider = new Provider(issuer, {
    clients: [{
      client_id: 'vesmor-app',
      application_type: 'native',
      token_endpoint_auth_method: 'none',
      grant_types: ['authorization_code'],
      response_types: ['code'],
      redirect_uris: redirectUris,
    }],
    pkce: { required: () => true, methods: ['S256'] },
    features: {
      devInteractions: { enabled: true },
      resourceIndicators: {
        enabled: true,
        defaultResource: () => resource,
        useGrantedResource: () => true,
        getResourceServerInfo: () => ({ scope: 'openid', audience: resource, accessTokenFormat: 'jwt' }),
      },
    },
    async extraTokenClaims() {
      return { instances };
    },
    async findAccount(ctx, id) {
      return { accountId: id, async claims() { return { sub: id }; } };
    },
    // Consent is taken as given; only the login form is shown.
    async loadExistingGrant(ctx) {
      const grantId = ctx.oidc.result?.consent?.grantId
        || ctx.oidc.session.grantIdFor(ctx.oidc.client.clientId);
      if (grantId) return ctx.oidc.provider.Grant.find(grantId);
      const grant = new ctx.oidc.provider.Grant({
        clientId: ctx.oidc.client.clientId,
        accountId: ctx.oidc.session.accountId,
      });
      grant.addOIDCScope('openid');
      grant.addResourceScope(resource, 'openid');
      await grant.save();
      return grant;
    },
  });
  provider.on('server_error', (ctx, err) => console.error('server_error', err));
  const callback = provider.callback();

  server.on('request', (req, res) => {
    if (req.url.startsWith('/control/')) {
      if (req.method === 'POST' && req.url === '/control/instances') {
        let body = '';
        req.on('data', (chunk) => { body += chunk; });
        req.on('end', () => {
          instances = JSON.parse(body);
          res.writeHead(204).end();
        });
        return;
      }
      if (req.url === '/control/requests') {
        res.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify(authorizationRequests));
        return;
      }
      res.writeHead(404).end();
      return;
    }
    if (!req.url.startsWith(prefix)) {
      res.writeHead(404).end();
      return;
    }
    const path = req.url.slice(prefix.length) || '/';
    if (path.startsWith('/auth?')) authorizationRequests.push(path.slice('/auth?'.length));
    req.originalUrl = req.url;
    req.url = path;
    callback(req, res);
  });
  console.log(`listening ${port}`);
});
