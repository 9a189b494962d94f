// Builds the video page into one folder: the page's own files, the protocol descriptor generated
// from the client's schema files, the protobuf runtime, Qt's web channel client with the page's
// one addition, the icon fonts and the person segmentation's model and runtime. Everything comes
// from the packages of the lock file: the page loads nothing from elsewhere at run time.
// Usage: node build.mjs <schema folder> <output folder>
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

// The icon fonts in their five styles, with the style sheet that names them.
const iconDir = path.dirname(require.resolve('material-icons/iconfont/material-icons.css'));
for (const style of ['material-icons', 'material-icons-outlined', 'material-icons-round', 'material-icons-sharp',
    'material-icons-two-tone']) {
    for (const kind of ['woff', 'woff2'])
        write(path.join('assets', style + '.' + kind), fs.readFileSync(path.join(iconDir, style + '.' + kind)));
}
write('assets/material-icons.css', fs.readFileSync(path.join(iconDir, 'material-icons.css')));

// The person segmentation for background replacement: the solution's script, its graph, the
// landscape model and the WebAssembly runtime with and without SIMD (the script picks one).
const segmentationDir = path.dirname(require.resolve('@mediapipe/selfie_segmentation/selfie_segmentation.js'));
for (const file of ['selfie_segmentation.js', 'selfie_segmentation.binarypb', 'selfie_segmentation_landscape.tflite',
    'selfie_segmentation_solution_simd_wasm_bin.js', 'selfie_segmentation_solution_simd_wasm_bin.wasm',
    'selfie_segmentation_solution_simd_wasm_bin.data', 'selfie_segmentation_solution_wasm_bin.js',
    'selfie_segmentation_solution_wasm_bin.wasm'])
    write(path.join('assets', file), fs.readFileSync(path.join(segmentationDir, file)));
