// The video page: shows the call's camera and screen streams, publishes the user's own, and
// exchanges the WebRTC signalling with the client that serves it. The client relays everything to
// the PBX; the page never talks to anyone else.
'use strict';

(function () {
    const params = new URLSearchParams(window.location.search);
    const wsPort = params.get('wsport') || '17887';
    const token = params.get('token') || '';
    // Debug lines reach the client unless the page is told otherwise.
    const debug = params.get('debug') !== 'false';
    // The compact layout of small screens; narrow windows get it too.
    const mobile = params.has('isMobile');
    if (mobile)
        document.documentElement.classList.add('mobile');

    const root = protobuf.Root.fromJSON(window.QvProtocolDescriptor);
    const ClientToVidora = root.lookupType('qv.proto.webrtcview.ClientToVidora');
    const VidoraToClient = root.lookupType('qv.proto.webrtcview.VidoraToClient');
    const LogLevel = { DEBUG: 0, INFO: 1, WARNING: 2, CRITICAL: 3 };

    const state = {
        socket: null,
        channel: null,
        texts: {},
        muted: false,
        ownName: '',
        background: '',
        callStart: null,
        streams: new Map(), // media name -> stream
        camera: null,       // the published camera MediaStream (the picture after background replacement)
        cameraSource: null, // the camera pipeline: its device stream, the published stream, stop()
        cameras: [],        // the video inputs: { deviceId, label }
        cameraInUse: '',
        screen: null,       // the local screen MediaStream
        pendingCamera: false,
        fullScreen: '',     // the media name of the stream shown full screen
        talkingTimers: new Map(), // participant -> the timer that ends its highlight
        replaceDialogShown: false,
    };
    const TalkingHoldMs = 3000;
    const ToolbarFadeMs = 1500;

    // ---- logging: the console and the client's log
    function log(level, category, text, ...args) {
        logLine(level, category, text, args, false);
    }

    // A forced line reaches the client also outside debug mode.
    function logLine(level, category, text, args, forced) {
        const line = '[' + category + '] ' + text + (args.length ? args.join(', ') : '');
        (level >= LogLevel.CRITICAL ? console.error : level === LogLevel.WARNING ? console.warn : console.log)(line);
        if (level === LogLevel.DEBUG && !debug && !forced)
            return;
        const now = Date.now();
        send({ logmessage: { level: level, threadId: '', message: line, category: category,
            time: { seconds: Math.floor(now / 1000), nanos: (now % 1000) * 1e6 } } }, true);
    }

    function t(key) {
        return state.texts[key] || key;
    }

    function send(message, quiet) {
        if (!state.socket || state.socket.readyState !== WebSocket.OPEN)
            return;
        const bytes = VidoraToClient.encode(VidoraToClient.fromObject(message)).finish();
        state.socket.send(bytes);
        if (quiet)
            return;
        if (!message.qWebChannelMessage)
            log(LogLevel.INFO, 'ClientSocket', 'view->client:');
        logLine(LogLevel.DEBUG, 'ClientSocket', 'view->client: ', [Object.keys(message)[0]], true);
    }

    function toast(detailKey) {
        const element = document.getElementById('toast');
        element.textContent = t('errorToastSummary') + ': ' + t(detailKey);
        element.hidden = false;
        setTimeout(() => { element.hidden = true; }, 3000);
    }

    function bytesToUrl(bytes) {
        if (!bytes || !bytes.length)
            return '';
        let binary = '';
        for (let i = 0; i < bytes.length; ++i)
            binary += String.fromCharCode(bytes[i]);
        return 'data:image/*;base64,' + btoa(binary);
    }

    // ---- the client's objects
    function controller() {
        return state.channel ? state.channel.objects.MediaStreamController : null;
    }

    function call(method, failure) {
        const object = controller();
        if (!object) {
            log(LogLevel.CRITICAL, 'CallContolUtil', failure);
            return;
        }
        try {
            object[method]();
        } catch (error) {
            log(LogLevel.CRITICAL, 'CallContolUtil', failure, String(error));
        }
    }

    // ---- streams
    function participantOf(stream) {
        const media = stream.publisherMedia || stream.media;
        return media.participant || '';
    }

    function isOwn(stream) {
        const last = (name) => (name || '').split('/').pop();
        return state.ownName && last(participantOf(stream)) === last(state.ownName);
    }

    function makeTile(stream) {
        const tile = document.createElement('div');
        tile.className = 'tile';
        const media = stream.media;
        tile.dataset.kind = media.subscribeVideo ? 'subscribed' : media.publishCamera ? 'camera'
            : media.publishScreen ? 'screen' : 'audio';
        tile.dataset.participant = participantOf(stream);
        const avatar = document.createElement('img');
        avatar.className = 'avatar';
        const url = bytesToUrl(stream.avatar);
        if (url)
            avatar.src = url;
        else
            avatar.hidden = true;
        tile.appendChild(avatar);
        const label = document.createElement('span');
        label.className = 'label';
        label.textContent = stream.displayName || participantOf(stream);
        tile.appendChild(label);
        if (isOwn(stream)) {
            // The user's own tiles show whether the call's microphone is muted.
            tile.classList.add('own');
            const mute = document.createElement('span');
            mute.className = 'material-icons mute';
            mute.setAttribute('aria-hidden', 'true');
            mute.textContent = 'mic_off';
            tile.appendChild(mute);
        }
        tile.onclick = () => toggleFullScreen(stream);
        stream.tile = tile;
        stream.avatarElement = avatar;
        stream.labelElement = label;
        render();
    }

    // A click on a stream shows it full screen; a click on it there, or Escape, goes back.
    function toggleFullScreen(stream) {
        state.fullScreen = state.fullScreen === stream.media.name ? '' : stream.media.name;
        log(LogLevel.DEBUG, 'Fullscreen', 'full screen ', state.fullScreen || 'off');
        render();
    }

    function showVideo(stream, mediaStream) {
        if (!stream.video) {
            stream.video = document.createElement('video');
            stream.video.autoplay = true;
            stream.video.muted = true;
            stream.video.playsInline = true;
            stream.tile.insertBefore(stream.video, stream.tile.firstChild);
        }
        stream.video.srcObject = mediaStream;
        stream.avatarElement.hidden = true;
        render();
    }

    function isScreen(stream) {
        const media = stream.publisherMedia || stream.media;
        return !!media.publishScreen;
    }

    // The grid shows cameras and audio-only participants; a remote screen share goes large.
    function render() {
        for (const element of document.querySelectorAll('[data-text]'))
            element.textContent = t(element.dataset.text);
        const grid = document.getElementById('grid');
        const screen = document.getElementById('screen');
        const preview = document.getElementById('screenPreview');
        const full = document.getElementById('fullscreen');
        grid.replaceChildren();
        screen.replaceChildren();
        preview.replaceChildren();
        full.replaceChildren();
        if (state.fullScreen && !state.streams.has(state.fullScreen))
            state.fullScreen = '';
        const withVideo = new Set();
        for (const stream of state.streams.values()) {
            if (stream.media.subscribeVideo || stream.media.publishCamera || stream.media.publishScreen)
                withVideo.add(participantOf(stream));
        }
        for (const stream of state.streams.values()) {
            if (!stream.tile)
                continue;
            const audioOnly = stream.media.asteriskAudio || stream.media.publishAudio;
            if (audioOnly && withVideo.has(participantOf(stream)))
                continue;
            const ownScreen = !!stream.media.publishScreen;
            stream.tile.classList.toggle('preview', ownScreen);
            stream.tile.classList.toggle('muted', state.muted);
            if (ownScreen)
                stream.labelElement.textContent = t('screensharePreview');
            if (state.fullScreen === stream.media.name)
                full.appendChild(stream.tile);
            else if (ownScreen)
                preview.appendChild(stream.tile);
            else if (isScreen(stream) && stream.media.subscribeVideo)
                screen.appendChild(stream.tile);
            else
                grid.appendChild(stream.tile);
        }
        screen.hidden = !screen.firstChild;
        preview.hidden = !preview.firstChild;
        full.hidden = !full.firstChild;
        document.getElementById('replaceDialog').hidden = !state.replaceDialogShown;
        setButton('camera', state.camera ? 'stopCamera' : 'startCamera', state.camera ? 'videocam_off' : 'videocam', !!state.camera);
        setButton('share', state.screen ? 'stopSharingScreen' : 'shareScreen', state.screen ? 'stop_screen_share' : 'screen_share', !!state.screen);
        setButton('mute', state.muted ? 'unmute' : 'mute', state.muted ? 'mic_off' : 'mic', state.muted);
        const listShown = !document.getElementById('cameraList').hidden;
        setButton('cameraChoice', listShown ? 'hideCameraSelection' : 'showCameraSelection', listShown ? 'expand_more' : 'expand_less', listShown);
        setButton('switchCamera', 'switchCamera', 'flip_camera_ios', false);
        setButton('front', 'bringClient', 'open_in_new', false);
        setButton('hangup', 'endCall', 'call_end', false);
        document.getElementById('cameraChoice').hidden = state.cameras.length === 0;
        document.getElementById('switchCamera').hidden = state.cameras.length < 2;
        renderCameras();
    }

    // A toolbar button: its label (also its tooltip, shown alone where labels are hidden), its
    // icon and whether it is switched on.
    function setButton(id, key, icon, on) {
        const button = document.getElementById(id);
        const label = button.querySelector('.label');
        if (label) {
            label.dataset.text = key;
            label.textContent = t(key);
        }
        button.title = t(key);
        button.setAttribute('aria-label', t(key));
        button.querySelector('.material-icons').textContent = icon;
        button.classList.toggle('on', on);
    }

    function renderCameras() {
        const list = document.getElementById('cameras');
        list.replaceChildren();
        state.cameras.forEach((camera, index) => {
            const item = document.createElement('li');
            item.setAttribute('role', 'option');
            item.textContent = camera.label || (t('chooseCamera') + ' ' + (index + 1));
            item.classList.toggle('selected', camera.deviceId === state.cameraInUse);
            item.onclick = () => {
                document.getElementById('cameraList').hidden = true;
                chooseCamera(camera.deviceId);
            };
            list.appendChild(item);
        });
    }

    function newPeer(stream) {
        const pc = new RTCPeerConnection({ iceServers: [] });
        pc.onicecandidate = (event) => {
            if (!event.candidate)
                return;
            send({ candidateEvent: { media: stream.media.name, candidate: {
                sdp: event.candidate.candidate,
                sdp_mid: event.candidate.sdpMid || '',
                sdp_mline_index: String(event.candidate.sdpMLineIndex || 0) } } });
        };
        pc.onconnectionstatechange = () => {
            log(LogLevel.DEBUG, 'streamModel', 'connection state ', stream.media.name, pc.connectionState);
            if (pc.connectionState === 'connected')
                setTimeout(() => { stream.connected = true; document.body.dataset.connected = '1'; }, 1000);
            else if (pc.connectionState === 'disconnected' && state.streams.get(stream.media.name) === stream)
                removeMedia(stream.media.name);
        };
        pc.ontrack = (event) => showVideo(stream, event.streams[0] || new MediaStream([event.track]));
        stream.pc = pc;
        stream.heldCandidates = [];
        return pc;
    }

    async function applyCandidates(stream, candidates) {
        for (const candidate of candidates || []) {
            if (!stream.pc || !stream.pc.remoteDescription) {
                stream.heldCandidates.push(candidate);
                continue;
            }
            try {
                await stream.pc.addIceCandidate({ candidate: candidate.sdp, sdpMid: candidate.sdp_mid || null,
                    sdpMLineIndex: parseInt(candidate.sdp_mline_index || '0', 10) });
            } catch (error) {
                log(LogLevel.WARNING, 'streamModel', 'Could not add candidate ', String(error));
            }
        }
    }

    async function publish(stream) {
        const local = stream.media.publishCamera ? state.camera : state.screen;
        if (!local || stream.pc)
            return;
        const pc = newPeer(stream);
        for (const track of local.getTracks())
            pc.addTrack(track, local);
        showVideo(stream, local);
        const offer = await pc.createOffer();
        let sdp = offer.sdp;
        if (stream.media.publishCamera)
            sdp = sdp.split('\r\n').filter((line) => !line.includes('urn:3gpp:video-orientation')).join('\r\n');
        await pc.setLocalDescription({ type: 'offer', sdp: sdp });
        send({ offerEvent: { media: stream.media.name, sdp: sdp } });
    }

    function addMedia(message) {
        if (!message.media) {
            log(LogLevel.WARNING, 'store', 'Received addMedia without media element, ignoring');
            return;
        }
        if (state.streams.has(message.media.name)) {
            log(LogLevel.INFO, 'store', 'Received addmedia for already existing stream, ignoring');
            return;
        }
        const stream = { media: message.media, publisherMedia: message.publisherMedia || null,
            displayName: message.display_name || '', avatar: message.avatar ? message.avatar.value : null };
        state.streams.set(message.media.name, stream);
        makeTile(stream);
        if (stream.media.subscribeVideo)
            newPeer(stream);
        else if (stream.media.publishCamera || stream.media.publishScreen)
            publish(stream).catch((error) => log(LogLevel.CRITICAL, 'publishStreamModel', 'Could not publish ', String(error)));
    }

    function removeMedia(name) {
        const stream = state.streams.get(name);
        if (!stream)
            return;
        if (stream.pc)
            stream.pc.close();
        state.streams.delete(name);
        if (state.fullScreen === name)
            state.fullScreen = '';
        render();
    }

    async function onOffer(event) {
        const stream = state.streams.get(event.media);
        if (!stream || !stream.pc)
            return;
        try {
            await stream.pc.setRemoteDescription({ type: 'offer', sdp: event.sdp });
            const answer = await stream.pc.createAnswer();
            await stream.pc.setLocalDescription(answer);
            const held = stream.heldCandidates.splice(0);
            await applyCandidates(stream, (event.candidates || []).concat(held));
            send({ answerEvent: { media: event.media, sdp: answer.sdp } });
        } catch (error) {
            log(LogLevel.CRITICAL, 'subscribeStreamModel', 'Could not process remote offer ', String(error));
        }
    }

    async function onAnswer(event) {
        const stream = state.streams.get(event.media);
        if (!stream || !stream.pc)
            return;
        try {
            await stream.pc.setRemoteDescription({ type: 'answer', sdp: event.sdp });
            const held = stream.heldCandidates.splice(0);
            await applyCandidates(stream, (event.candidates || []).concat(held));
        } catch (error) {
            log(LogLevel.CRITICAL, 'publishStreamModel', 'Could not process remote answer ', String(error));
        }
    }

    // Each notice that a participant talks highlights their tiles for the next 3000 ms.
    function onTalking(event) {
        const stream = state.streams.get(event.media);
        if (!stream)
            return;
        const participant = participantOf(stream);
        const highlight = (on) => {
            for (const other of state.streams.values()) {
                if (participantOf(other) === participant && other.tile)
                    other.tile.classList.toggle('talking', on);
            }
        };
        if (!event.talking)
            return;
        highlight(true);
        clearTimeout(state.talkingTimers.get(participant));
        state.talkingTimers.set(participant, setTimeout(() => {
            state.talkingTimers.delete(participant);
            highlight(false);
        }, TalkingHoldMs));
    }

    function onMessage(data) {
        const message = ClientToVidora.toObject(ClientToVidora.decode(new Uint8Array(data)),
            { defaults: false, oneofs: true, longs: Number });
        if (message.msg === 'qWebChannelMessage') {
            if (state.transport.onmessage)
                state.transport.onmessage({ data: message.qWebChannelMessage.json_payload });
            return;
        }
        log(LogLevel.DEBUG, 'ClientSocket', 'client->view: ', message.msg);
        switch (message.msg) {
        case 'doMuteTrigger':
            state.muted = !!message.doMuteTrigger.muted;
            log(LogLevel.INFO, 'store', 'toggling mute to ', state.muted ? 'ON' : 'OFF');
            render();
            break;
        case 'addMedia':
            addMedia(message.addMedia);
            break;
        case 'removeMedia':
            removeMedia(message.removeMedia.mediaId);
            break;
        case 'phoneCallInfo': {
            const info = message.phoneCallInfo;
            document.getElementById('callName').textContent = info.name || '';
            const avatar = bytesToUrl(info.avatar ? info.avatar.value : null);
            if (avatar)
                document.getElementById('callAvatar').src = avatar;
            state.callStart = info.start && info.start.seconds ? info.start.seconds * 1000 : Date.now();
            state.ownName = info.ownName || '';
            state.background = info.videoBackground || '';
            break;
        }
        case 'talkingEvent':
            onTalking(message.talkingEvent);
            break;
        case 'offerEvent':
            onOffer(message.offerEvent);
            break;
        case 'answerEvent':
            onAnswer(message.answerEvent);
            break;
        case 'candidateEvent': {
            const stream = state.streams.get(message.candidateEvent.media);
            if (stream)
                applyCandidates(stream, [message.candidateEvent.candidate]);
            break;
        }
        default:
            break;
        }
    }

    // ---- camera and screen

    async function listCameras() {
        try {
            const devices = await navigator.mediaDevices.enumerateDevices();
            state.cameras = devices.filter((device) => device.kind === 'videoinput' && device.deviceId)
                .map((device) => ({ deviceId: device.deviceId, label: device.label }));
        } catch (error) {
            log(LogLevel.WARNING, 'CameraSelection', 'listing cameras failed ', String(error));
        }
    }

    // Another camera: stored as the choice; while the camera runs, its picture replaces the
    // published one in place (no new offer).
    async function chooseCamera(deviceId) {
        const form = state.channel ? state.channel.objects.VideoFormController : null;
        if (form)
            form.setCameraId(deviceId);
        if (!state.camera || deviceId === state.cameraInUse || state.pendingCamera) {
            render();
            return;
        }
        state.pendingCamera = true;
        try {
            const device = await navigator.mediaDevices.getUserMedia({ audio: false,
                video: { deviceId: { exact: deviceId } } });
            const source = startBackground(device, state.background);
            const track = source.stream.getVideoTracks()[0];
            for (const stream of state.streams.values()) {
                if (!stream.media.publishCamera)
                    continue;
                if (stream.pc) {
                    const sender = stream.pc.getSenders().find((each) => each.track && each.track.kind === 'video');
                    if (sender)
                        await sender.replaceTrack(track);
                }
                if (stream.video)
                    showVideo(stream, source.stream);
            }
            const previous = state.cameraSource;
            state.cameraSource = source;
            state.camera = source.stream;
            state.cameraInUse = deviceId;
            if (previous)
                previous.stop();
            log(LogLevel.INFO, 'CameraSelection', 'camera switched');
        } catch (error) {
            toast('cameraFailed');
            log(LogLevel.CRITICAL, 'CameraSelection', 'switching camera failed ', String(error));
        } finally {
            state.pendingCamera = false;
            render();
        }
    }

    // ---- person segmentation
    // Where the page has WebGL, the solution's own pipeline runs the model; without it (Qt Quick's
    // software renderer leaves the web view none) the same model runs on the CPU, in the TensorFlow
    // Lite runtime for the web. The solution itself cannot start without WebGL.
    function hasWebGL() {
        const probe = document.createElement('canvas');
        const context = probe.getContext('webgl2') || probe.getContext('webgl');
        const lose = context && context.getExtension('WEBGL_lose_context');
        if (lose)
            lose.loseContext();
        return !!context;
    }

    function loadScript(source) {
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = source;
            script.onload = resolve;
            script.onerror = () => reject(new Error('could not load ' + source));
            document.head.appendChild(script);
        });
    }

    // The runtime's client and the model's last layer, loaded once the first time they are needed.
    let cpuScripts = null;
    function loadCpuScripts() {
        if (!cpuScripts) {
            cpuScripts = Promise.all([loadScript('/assets/tflite_web_api_client.js'),
                loadScript('/assets/selfie_segmentation_landscape_cpu_head.js')]).then(() => {
                tfweb.tflite_web_api.setWasmPath('/assets/');
            });
            cpuScripts.catch(() => { cpuScripts = null; });
        }
        return cpuScripts;
    }

    // The landscape model on the CPU, answering as the solution does: the picture it was given and
    // the person's mask in the alpha channel, at the model's size. The runtime lacks the model's
    // last layer (a transposed convolution with bias, then a sigmoid), which is computed here: each
    // feature pixel gives a block of stride-sized mask pixels.
    class CpuSegmenter {
        constructor() {
            this.callback = null;
            this.runner = null;
            this.starting = null;
            this.closed = false;
            this.input = document.createElement('canvas');
            this.mask = document.createElement('canvas');
        }

        setOptions() {}

        onResults(callback) {
            this.callback = callback;
        }

        async start() {
            await loadCpuScripts();
            const reply = await fetch('/assets/selfie_segmentation_landscape_cpu.tflite');
            if (!reply.ok)
                throw new Error('no segmentation model (' + reply.status + ')');
            const runner = await tfweb.TFLiteWebModelRunner.create(await reply.arrayBuffer(), { numThreads: 1 });
            if (this.closed) {
                runner.cleanUp();
                return;
            }
            const head = window.QvSegmentationHead;
            const [, height, width] = runner.getInputs()[0].shape.split(',').map(Number);
            this.input.width = width;
            this.input.height = height;
            this.mask.width = head.inputWidth * head.strideX;
            this.mask.height = head.inputHeight * head.strideY;
            this.inputContext = this.input.getContext('2d', { willReadFrequently: true });
            this.maskContext = this.mask.getContext('2d');
            this.maskImage = this.maskContext.createImageData(this.mask.width, this.mask.height);
            this.maskImage.data.fill(255);
            this.runner = runner;
        }

        async send({ image }) {
            if (!this.starting)
                this.starting = this.start();
            await this.starting;
            if (this.closed)
                return;
            const width = this.input.width;
            const height = this.input.height;
            this.inputContext.drawImage(image, 0, 0, width, height);
            const pixels = this.inputContext.getImageData(0, 0, width, height).data;
            const input = this.runner.getInputs()[0].data();
            for (let i = 0, j = 0; i < pixels.length; i += 4, j += 3) {
                input[j] = pixels[i] / 255;
                input[j + 1] = pixels[i + 1] / 255;
                input[j + 2] = pixels[i + 2] / 255;
            }
            if (!this.runner.infer())
                throw new Error('the segmentation did not run');
            this.computeMask(this.runner.getOutputs()[0].data());
            this.maskContext.putImageData(this.maskImage, 0, 0);
            if (this.callback)
                this.callback({ image: image, segmentationMask: this.mask });
        }

        computeMask(features) {
            const head = window.QvSegmentationHead;
            const channels = head.channels;
            const kernel = head.kernel;
            const mask = this.maskImage.data;
            const maskWidth = this.mask.width;
            for (let y = 0; y < head.inputHeight; ++y) {
                for (let x = 0; x < head.inputWidth; ++x) {
                    const at = (y * head.inputWidth + x) * channels;
                    for (let ky = 0; ky < head.strideY; ++ky) {
                        for (let kx = 0; kx < head.strideX; ++kx) {
                            const weights = (ky * head.strideX + kx) * channels;
                            let sum = head.bias;
                            for (let c = 0; c < channels; ++c)
                                sum += features[at + c] * kernel[weights + c];
                            const pixel = ((y * head.strideY + ky) * maskWidth + x * head.strideX + kx) * 4;
                            mask[pixel + 3] = 255 / (1 + Math.exp(-sum));
                        }
                    }
                }
            }
        }

        close() {
            this.closed = true;
            if (this.runner)
                this.runner.cleanUp();
            this.runner = null;
        }
    }

    function newSegmenter() {
        if (hasWebGL() && typeof SelfieSegmentation !== 'undefined') {
            document.body.dataset.segmentation = 'webgl';
            const segmenter = new SelfieSegmentation({ locateFile: (file) => '/assets/' + file });
            segmenter.setOptions({ modelSelection: 1 });
            return segmenter;
        }
        document.body.dataset.segmentation = 'cpu';
        return new CpuSegmenter();
    }

    // The background could not be put behind the picture: the user learns that the camera goes out
    // as it is.
    function backgroundFailed(text, error) {
        log(LogLevel.WARNING, 'publishCameraStreamModel', text, ...(error === undefined ? [] : [String(error)]));
        delete document.body.dataset.background;
        document.body.dataset.backgroundFailed = '1';
        toast('backgroundFailed');
    }

    // The picture that is published for the camera: unchanged for the background "none", otherwise
    // drawn on a canvas of the camera's size, the person over the blurred picture or over an image.
    function startBackground(device, background) {
        const stopDevice = () => device.getTracks().forEach((track) => track.stop());
        if (background === 'none')
            return { stream: device, stop: stopDevice };
        const settings = device.getVideoTracks()[0].getSettings();
        const width = settings.width || 640;
        const height = settings.height || 480;
        const fps = settings.frameRate || 30;
        const video = document.createElement('video');
        video.muted = true;
        video.playsInline = true;
        video.srcObject = device;
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const context = canvas.getContext('2d');
        let segmenter = null;
        let image = null;
        let busy = false;
        let busySince = 0;
        let answered = false;
        let stopped = false;
        let timer = null;

        const cover = (picture) => {
            const scale = Math.max(width / picture.width, height / picture.height);
            const w = picture.width * scale;
            const h = picture.height * scale;
            context.drawImage(picture, (width - w) / 2, (height - h) / 2, w, h);
        };
        const compose = (results) => {
            if (!segmenter)
                return; // an answer after the segmentation was given up
            answered = true;
            context.save();
            context.clearRect(0, 0, width, height);
            context.drawImage(results.segmentationMask, 0, 0, width, height);
            context.globalCompositeOperation = 'source-in';
            context.drawImage(results.image, 0, 0, width, height);
            context.globalCompositeOperation = 'destination-over';
            if (image) {
                cover(image);
            } else {
                context.filter = 'blur(10px)';
                context.drawImage(results.image, 0, 0, width, height);
            }
            context.restore();
            document.body.dataset.background = background;
        };
        const frame = () => {
            if (stopped)
                return;
            // The first answer loads the model and its runtime; later ones take a frame's time.
            if (segmenter && busy && Date.now() - busySince > (answered ? 2000 : 30000)) {
                // A model that never answers: the picture goes out unchanged.
                backgroundFailed('background replacement stalled');
                segmenter = null;
                busy = false;
            }
            if (video.readyState >= 2) {
                if (segmenter && !busy) {
                    busy = true;
                    busySince = Date.now();
                    const current = segmenter;
                    current.send({ image: video }).catch((error) => {
                        if (segmenter !== current)
                            return;
                        segmenter = null;
                        backgroundFailed('background replacement failed ', error);
                    }).finally(() => {
                        if (segmenter === current)
                            busy = false;
                    });
                } else if (!segmenter) {
                    context.drawImage(video, 0, 0, width, height);
                }
            }
            timer = setTimeout(frame, 1000 / fps);
        };

        if (background && background !== 'blur') {
            const picture = new Image();
            picture.onload = () => {
                image = picture;
                document.body.dataset.backgroundPicture = background;
            };
            picture.onerror = () => log(LogLevel.WARNING, 'publishCameraStreamModel', 'no background image ', background);
            picture.src = '/assets/' + background + '-1920x1080.jpg';
        }
        video.addEventListener('playing', () => {
            if (!background)
                return; // no call information yet: the picture as it is
            setTimeout(() => {
                if (stopped)
                    return;
                segmenter = newSegmenter();
                segmenter.onResults(compose);
            }, 1000);
        }, { once: true });
        video.play().catch(() => {});
        frame();
        const stream = canvas.captureStream(fps);
        return {
            stream: stream,
            stop: () => {
                stopped = true;
                clearTimeout(timer);
                if (segmenter)
                    segmenter.close();
                video.srcObject = null;
                stream.getTracks().forEach((track) => track.stop());
                stopDevice();
            },
        };
    }
    async function startCamera() {
        if (state.pendingCamera || state.camera)
            return;
        state.pendingCamera = true;
        try {
            const form = state.channel ? state.channel.objects.VideoFormController : null;
            const cameraId = form ? form.cameraId : '';
            // The stored camera where this page has it: device ids differ between origins (each
            // video window has a port of its own), and a camera may be gone; any other camera then.
            const device = await navigator.mediaDevices.getUserMedia({ audio: false,
                video: cameraId ? { deviceId: { ideal: cameraId } } : true });
            const used = device.getVideoTracks()[0].getSettings().deviceId || '';
            if (form && !cameraId && used)
                form.setCameraId(used);
            state.cameraInUse = used;
            await listCameras();
            state.cameraSource = startBackground(device, state.background);
            state.camera = state.cameraSource.stream;
            render();
            call('sendVideo', 'Camera ON failed');
        } catch (error) {
            const name = error && error.name;
            toast(name === 'NotAllowedError' || name === 'PermissionDeniedError' ? 'missingPermission'
                : name === 'NotFoundError' || name === 'DevicesNotFoundError' ? 'noCamOrMic'
                : name === 'NotReadableError' || name === 'TrackStartError' ? 'camOrMicInUse' : 'errorAccessMedia');
            log(LogLevel.CRITICAL, 'CameraSelection', 'getting camera failed ', String(error));
        } finally {
            state.pendingCamera = false;
        }
    }

    function releaseCamera() {
        if (state.cameraSource)
            state.cameraSource.stop();
        state.cameraSource = null;
        state.camera = null;
    }

    function stopCamera() {
        releaseCamera();
        render();
        call('stopCamera', 'Camera OFF failed');
    }

    // Another participant's screen share that is shown here.
    function othersShareScreen() {
        for (const stream of state.streams.values()) {
            if (stream.media.subscribeVideo && stream.publisherMedia && stream.publisherMedia.publishScreen)
                return true;
        }
        return false;
    }

    function shareScreen() {
        if (othersShareScreen()) {
            log(LogLevel.INFO, 'ReplaceScreenshareDialog', 'asking before replacing a screen share');
            state.replaceDialogShown = true;
            render();
            return;
        }
        acquireScreen();
    }

    async function acquireScreen() {
        try {
            if (state.screen)
                state.screen.getTracks().forEach((track) => track.stop());
            const screen = await navigator.mediaDevices.getDisplayMedia({ video: true, audio: false });
            state.screen = screen;
            screen.getVideoTracks()[0].onended = () => onScreenEnded(screen);
            render();
            call('sendScreen', 'Screenshare ON failed');
        } catch (error) {
            toast('screenShareFailed');
            log(LogLevel.CRITICAL, 'CallContolUtil', 'getting Screen/Window failed ', String(error));
        }
    }

    // The user stopped sharing in the browser's own control: before the share is published the
    // client withdraws its request; once it is published the page closes its connection and lets
    // the client end the publication.
    function onScreenEnded(screen) {
        if (state.screen !== screen)
            return;
        for (const stream of [...state.streams.values()]) {
            if (stream.media.publishScreen && stream.pc)
                removeMedia(stream.media.name);
        }
        stopScreen();
    }

    function stopScreen() {
        if (state.screen)
            state.screen.getTracks().forEach((track) => track.stop());
        state.screen = null;
        render();
        call('stopScreen', 'Screenshare OFF failed');
    }

    // ---- start
    function connect() {
        const socket = new WebSocket('ws://127.0.0.1:' + wsPort + '/socket' + (token ? '/' + token : ''));
        socket.binaryType = 'arraybuffer';
        state.socket = socket;
        state.transport = {
            send: (json) => send({ qWebChannelMessage: { json_payload: json } }),
            onmessage: null,
        };
        socket.onopen = () => {
            document.body.dataset.socket = 'open';
            state.channel = new QWebChannel(state.transport, () => {
                document.body.dataset.channel = 'ready';
                log(LogLevel.INFO, 'ClientSocket', 'web channel ready');
            });
        };
        socket.onmessage = (event) => onMessage(event.data);
        socket.onclose = () => {
            state.streams.forEach((stream) => stream.pc && stream.pc.close());
            state.streams.clear();
            render();
            window.close();
        };
    }

    function tick() {
        if (!state.callStart)
            return;
        const seconds = Math.max(0, Math.floor((Date.now() - state.callStart) / 1000));
        const two = (n) => String(n).padStart(2, '0');
        document.getElementById('callTime').textContent
            = two(Math.floor(seconds / 3600)) + ':' + two(Math.floor(seconds / 60) % 60) + ':' + two(seconds % 60);
    }

    // The toolbar fades 1500 ms after the pointer last moved, unless the pointer is on it or a
    // dialog or the camera list is open.
    let toolbarTimer = null;
    let pointerOnToolbar = false;
    function showToolbar() {
        const toolbar = document.getElementById('toolbar');
        toolbar.classList.remove('faded');
        clearTimeout(toolbarTimer);
        toolbarTimer = setTimeout(() => {
            if (pointerOnToolbar || state.replaceDialogShown || !document.getElementById('cameraList').hidden)
                return showToolbar();
            toolbar.classList.add('faded');
        }, ToolbarFadeMs);
    }
    document.addEventListener('mousemove', showToolbar);
    document.getElementById('toolbar').addEventListener('mouseenter', () => { pointerOnToolbar = true; showToolbar(); });
    document.getElementById('toolbar').addEventListener('mouseleave', () => { pointerOnToolbar = false; showToolbar(); });
    document.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' && state.fullScreen) {
            state.fullScreen = '';
            render();
        }
    });
    showToolbar();

    document.getElementById('replaceYes').onclick = () => {
        state.replaceDialogShown = false;
        log(LogLevel.INFO, 'ReplaceScreenshareDialog', 'replacing the screen share');
        render();
        acquireScreen();
    };
    document.getElementById('replaceCancel').onclick = () => {
        state.replaceDialogShown = false;
        log(LogLevel.INFO, 'ReplaceScreenshareDialog', 'screen share not replaced');
        render();
    };

    document.getElementById('camera').onclick = () => (state.camera ? stopCamera() : startCamera());
    document.getElementById('share').onclick = () => (state.screen ? stopScreen() : shareScreen());
    document.getElementById('mute').onclick = () => call(state.muted ? 'unmute' : 'mute', state.muted ? 'unmuteDevice failed' : 'muteDevice failed');
    document.getElementById('front').onclick = () => call('quitVideoConference', 'Quit video conference failed');
    document.getElementById('hangup').onclick = () => {
        releaseCamera();
        if (state.screen)
            state.screen.getTracks().forEach((track) => track.stop());
        call('hangupAllCalls', 'Hangup failed');
    };
    document.getElementById('cameraChoice').onclick = () => {
        const list = document.getElementById('cameraList');
        list.hidden = !list.hidden;
        render();
    };
    // Mobile: the next camera of the list.
    document.getElementById('switchCamera').onclick = () => {
        if (state.cameras.length < 2)
            return;
        const at = state.cameras.findIndex((camera) => camera.deviceId === state.cameraInUse);
        chooseCamera(state.cameras[(at + 1) % state.cameras.length].deviceId);
    };
    if (navigator.mediaDevices) {
        navigator.mediaDevices.ondevicechange = () => listCameras().then(render);
        listCameras().then(render);
    }
    setInterval(tick, 1000);

    fetch('/translations').then((reply) => reply.json()).then((texts) => { state.texts = texts; })
        .catch(() => {}).finally(() => {
            document.title = t('quveraVideoConference');
            render();
            connect();
        });
})();
