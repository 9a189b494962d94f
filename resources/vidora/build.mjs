// Builds the video page into one folder: the page's own files, the protocol descriptor generated
// from the client's schema files, the protobuf runtime and Qt's web channel client with the
// page's one addition. Usage: node build.mjs <schema folder> <output folder>
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const protobuf = require('protobufjs');

const here = path.dirname(fileURLToPath(import.meta.url));
const [schemaDir, outDir] = process.argv.slice(2);
if (!schemaDir || !outDir) {
    console.error('usage: node build.mjs <schema folder> <output folder>');
    process.exit(2);
}

function write(relative, content) {
    const file = path.join(outDir, relative);
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, content);
}

// The page protocol and everything it imports, field names as the schema spells them.
const root = new protobuf.Root();
root.resolvePath = (origin, target) => {
    if (target.startsWith('google/protobuf/'))
        return target; // the well-known types come with protobufjs
    return path.join(schemaDir, path.basename(target));
};
root.loadSync(path.join(schemaDir, 'vidora.proto'), { keepCase: true });
root.resolveAll();
write('assets/protocol.js',
    '// Generated from the client\'s schema files; do not edit.\n'
    + 'window.QvProtocolDescriptor = ' + JSON.stringify(root.toJSON({ keepComments: false })) + ';\n');

write('assets/protobuf.min.js', fs.readFileSync(require.resolve('protobufjs/dist/light/protobuf.min.js')));

// Every signal of a published object also offers emit(): the page fires argument-less signals of
// the client's objects through the object "emitter", which allows only the ones named for it.
const channelSource = fs.readFileSync(require.resolve('qwebchannel/qwebchannel.js'), 'utf8');
const anchor = '        object[signalName] = {\n            connect: function(callback) {';
if (!channelSource.includes(anchor)) {
    console.error('qwebchannel.js: the signal block to extend was not found');
    process.exit(1);
}
write('src/thirdparty/qwebchannel.js', channelSource.replace(anchor,
    '        object[signalName] = {\n'
    + '            emit: function() {\n'
    + '                var emitter = webChannel.objects["emitter"];\n'
    + '                if (emitter)\n'
    + '                    emitter.emitSignal(object, signalIndex);\n'
    + '            },\n'
    + '            connect: function(callback) {'));

for (const file of fs.readdirSync(path.join(here, 'page'))) {
    const target = file === 'index.html' ? file : path.join('assets', file);
    write(target, fs.readFileSync(path.join(here, 'page', file)));
}
