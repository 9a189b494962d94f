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

// The same segmentation without WebGL (Qt Quick's software renderer gives the web view none): the
// landscape model runs on the CPU in the TensorFlow Lite runtime for the web (WebAssembly, with and
// without SIMD). That runtime lacks the solution's one custom operation, the transposed
// convolution with bias that scales the mask up to the model's input size, and the sigmoid after
// it; both are the model's last two operations. The model is written without them, ending at their
// input, and the page computes them from the weights written beside it.
const tfliteDir = path.join(path.dirname(require.resolve('@tensorflow/tfjs-tflite/package.json')), 'wasm');
for (const file of ['tflite_web_api_cc.js', 'tflite_web_api_cc.wasm', 'tflite_web_api_cc_simd.js',
    'tflite_web_api_cc_simd.wasm'])
    write(path.join('assets', file), fs.readFileSync(path.join(tfliteDir, file)));
// Its client sets window.tfweb and then names a CommonJS export.
write('assets/tflite_web_api_client.js', '(function (exports) {\n'
    + fs.readFileSync(path.join(tfliteDir, 'tflite_web_api_client.js'), 'utf8') + '\n}).call(window, {});\n');

const cpuModel = splitSegmentationModel(fs.readFileSync(path.join(segmentationDir,
    'selfie_segmentation_landscape.tflite')));
write('assets/selfie_segmentation_landscape_cpu.tflite', cpuModel.model);
write('assets/selfie_segmentation_landscape_cpu_head.js',
    '// Generated from the landscape model; do not edit.\nwindow.QvSegmentationHead = '
    + JSON.stringify(cpuModel.head) + ';\n');

// The model's flat buffer, read as far as needed, and its last two operations cut off in place: the
// subgraph's operator list is shortened and its output becomes their input. Anything unexpected
// ends the build.
function splitSegmentationModel(bytes) {
    const buffer = Buffer.from(bytes);
    const data = new DataView(buffer.buffer, buffer.byteOffset, buffer.byteLength);
    const fail = (text) => {
        console.error('selfie_segmentation_landscape.tflite: ' + text);
        process.exit(1);
    };
    const u32 = (at) => data.getUint32(at, true);
    const target = (at) => at + u32(at);
    const table = (at) => {
        const vtable = at - data.getInt32(at, true);
        const size = data.getUint16(vtable, true);
        return (field) => {
            const entry = 4 + 2 * field;
            const offset = entry < size ? data.getUint16(vtable + entry, true) : 0;
            return offset ? at + offset : 0;
        };
    };
    const vector = (at) => ({ length: u32(target(at)), start: target(at) + 4 });
    const tables = (at) => {
        const { length, start } = vector(at);
        return Array.from({ length }, (_, i) => table(target(start + 4 * i)));
    };
    const ints = (at) => {
        if (!at)
            return [];
        const { length, start } = vector(at);
        return Array.from({ length }, (_, i) => data.getInt32(start + 4 * i, true));
    };
    const text = (at) => {
        const { length, start } = vector(at);
        return buffer.toString('utf8', start, start + length);
    };
    const half = (bits) => {
        const sign = bits & 0x8000 ? -1 : 1;
        const exponent = (bits >> 10) & 0x1f;
        const fraction = bits & 0x3ff;
        if (exponent === 0)
            return sign * fraction * 2 ** -24;
        if (exponent === 31)
            return fraction ? NaN : sign * Infinity;
        return sign * (1 + fraction / 1024) * 2 ** (exponent - 15);
    };

    // Model: 1 operator codes, 2 subgraphs, 4 buffers. OperatorCode: 0 deprecated code, 1 custom
    // code, 3 code. SubGraph: 0 tensors, 2 outputs, 3 operators. Tensor: 0 shape, 1 type, 2 buffer.
    // Operator: 0 code index, 1 inputs, 2 outputs, 5 custom options. Buffer: 0 data.
    const model = table(target(0));
    const codes = tables(model(1)).map((code) => {
        const builtin = code(3) ? data.getInt32(code(3), true) : code(0) ? data.getInt8(code(0)) : 0;
        return builtin === 32 ? text(code(1)) : builtin;
    });
    const subgraphs = tables(model(2));
    if (subgraphs.length !== 1)
        fail('one subgraph expected');
    const graph = subgraphs[0];
    const tensors = tables(graph(0)).map((tensor) => ({ shape: ints(tensor(0)),
        type: tensor(1) ? data.getInt8(tensor(1)) : 0, buffer: tensor(2) ? u32(tensor(2)) : 0 }));
    const buffers = tables(model(4));
    const operators = tables(graph(3)).map((op) => ({ code: codes[op(0) ? u32(op(0)) : 0], inputs: ints(op(1)),
        outputs: ints(op(2)), options: op(5) }));
    const outputs = ints(graph(2));
    const count = operators.length;
    const [transpose, sigmoid] = operators.slice(count - 2);
    const Logistic = 14;
    const Dequantize = 6;
    if (outputs.length !== 1 || !transpose || transpose.code !== 'Convolution2DTransposeBias'
        || sigmoid.code !== Logistic || sigmoid.inputs[0] !== transpose.outputs[0] || sigmoid.outputs[0] !== outputs[0])
        fail('the model does not end with the transposed convolution and the sigmoid');
    // Its options: padding (1: same), stride width, stride height.
    const { start: optionsAt } = vector(transpose.options);
    const [padding, strideX, strideY] = [0, 1, 2].map((i) => data.getInt32(optionsAt + 4 * i, true));
    // Its weights and bias: constant half floats behind a dequantisation.
    const constant = (tensorIndex) => {
        const producer = operators.find((op) => op.outputs[0] === tensorIndex);
        const source = tensors[producer && producer.code === Dequantize ? producer.inputs[0] : tensorIndex];
        const content = buffers[source.buffer](0);
        if (!content)
            fail('a weight of the last layer is not constant');
        const { length, start } = vector(content);
        if (source.type === 1)
            return Array.from({ length: length / 2 }, (_, i) => half(data.getUint16(start + 2 * i, true)));
        if (source.type === 0)
            return Array.from({ length: length / 4 }, (_, i) => data.getFloat32(start + 4 * i, true));
        return fail('a weight of the last layer is neither float nor half float');
    };
    const input = tensors[transpose.inputs[0]].shape;
    const weightShape = tensors[transpose.inputs[1]].shape;
    const output = tensors[transpose.outputs[0]].shape;
    const [outChannels, kernelHeight, kernelWidth, inChannels] = weightShape;
    if (padding !== 1 || outChannels !== 1 || kernelWidth !== strideX || kernelHeight !== strideY
        || inChannels !== input[3] || output[1] !== input[1] * strideY || output[2] !== input[2] * strideX)
        fail('the transposed convolution is not the non-overlapping one the page computes');
    const head = { inputHeight: input[1], inputWidth: input[2], channels: inChannels, strideY: strideY,
        strideX: strideX, kernel: constant(transpose.inputs[1]), bias: constant(transpose.inputs[2])[0] };

    // Cut in place: the operator vector's length and the one output.
    data.setUint32(target(graph(3)), count - 2, true);
    data.setInt32(vector(graph(2)).start, transpose.inputs[0], true);
    return { model: buffer, head: head };
}
