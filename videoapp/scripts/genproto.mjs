// Generates the frame code of the app from the project's own schema files:
// one ES module with the messages of the bridge and those they use.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const protoDir = resolve(root, process.env.VX_PROTO_DIR || '../proto');
if (!process.argv[2]) {
  console.error('usage: genproto.mjs <output file>');
  process.exit(2);
}
const out = resolve(process.argv[2]);
mkdirSync(dirname(out), { recursive: true });

const pbjs = resolve(root, 'node_modules/protobufjs-cli/bin/pbjs');
execFileSync(process.execPath, [pbjs, '-t', 'static-module', '-w', 'es6', '--no-verify', '--no-delimited',
  '--force-number', '--keep-case', '-p', protoDir, '-o', out, resolve(protoDir, 'bowser.proto')], { stdio: 'inherit' });

// The runtime's file by its full name, so that Node loads the module as well
// as the bundler does.
const code = readFileSync(out, 'utf8').replace('import * as $protobuf from "protobufjs/minimal";', 'import $protobuf from "protobufjs/minimal.js";');
writeFileSync(out, code);
