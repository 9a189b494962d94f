// The video page: shows the call's camera and screen streams, publishes the user's own, and
// exchanges the WebRTC signalling with the client that serves it. The client relays everything to
// the PBX; the page never talks to anyone else.
'use strict';

(function () {
    const params = new URLSearchParams(window.location.search);
    const wsPort = params.get('wsport') || '17887';
    const token = params.get('token') || '';
    const debug = params.get('debug') !== null && params.get('debug') !== 'false';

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
        camera: null,       // the local camera MediaStream
        screen: null,       // the local screen MediaStream
        pendingCamera: false,
    };

    // ---- logging: the console and the client's log
    function log(level, category, text, ...args) {
        const line = '[' + category + '] ' + text + (args.length ? args.join(', ') : '');
        (level >= LogLevel.CRITICAL ? console.error : level === LogLevel.WARNING ? console.warn : console.log)(line);
        if (level === LogLevel.DEBUG && !debug)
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
        if (!quiet && !message.qWebChannelMessage)
            log(LogLevel.DEBUG, 'ClientSocket', 'view->client: ', Object.keys(message)[0]);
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
        stream.tile = tile;
        stream.avatarElement = avatar;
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
        for (const button of document.querySelectorAll('#toolbar [data-text]'))
            button.textContent = t(button.dataset.text);
        const grid = document.getElementById('grid');
        const screen = document.getElementById('screen');
        grid.replaceChildren();
        screen.replaceChildren();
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
            if (isScreen(stream) && stream.media.subscribeVideo)
                screen.appendChild(stream.tile);
            else
                grid.appendChild(stream.tile);
            stream.tile.classList.toggle('preview', !!stream.media.publishScreen);
        }
        screen.hidden = !screen.firstChild;
        document.getElementById('camera').textContent = t(state.camera ? 'stopCamera' : 'startCamera');
        document.getElementById('camera').classList.toggle('on', !!state.camera);
        document.getElementById('share').textContent = t(state.screen ? 'stopSharingScreen' : 'shareScreen');
        document.getElementById('share').classList.toggle('on', !!state.screen);
        document.getElementById('mute').textContent = t(state.muted ? 'unmute' : 'mute');
        document.getElementById('mute').classList.toggle('on', state.muted);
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

    function onTalking(event) {
        const stream = state.streams.get(event.media);
        if (!stream)
            return;
        const participant = participantOf(stream);
        for (const other of state.streams.values()) {
            if (participantOf(other) === participant && other.tile)
                other.tile.classList.toggle('talking', !!event.talking);
        }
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
    async function startCamera() {
        if (state.pendingCamera || state.camera)
            return;
        state.pendingCamera = true;
        try {
            const form = state.channel ? state.channel.objects.VideoFormController : null;
            const cameraId = form ? form.cameraId : '';
            state.camera = await navigator.mediaDevices.getUserMedia({ audio: false,
                video: cameraId ? { deviceId: { exact: cameraId } } : true });
            const used = state.camera.getVideoTracks()[0].getSettings().deviceId;
            if (form && !cameraId && used)
                form.setCameraId(used);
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

    function stopCamera() {
        if (state.camera)
            state.camera.getTracks().forEach((track) => track.stop());
        state.camera = null;
        render();
        call('stopCamera', 'Camera OFF failed');
    }

    async function shareScreen() {
        try {
            if (state.screen)
                state.screen.getTracks().forEach((track) => track.stop());
            state.screen = await navigator.mediaDevices.getDisplayMedia({ video: true, audio: false });
            state.screen.getVideoTracks()[0].onended = () => stopScreen();
            render();
            call('sendScreen', 'Screenshare ON failed');
        } catch (error) {
            toast('screenShareFailed');
            log(LogLevel.CRITICAL, 'CallContolUtil', 'getting screen failed ', String(error));
        }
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

    document.getElementById('camera').onclick = () => (state.camera ? stopCamera() : startCamera());
    document.getElementById('share').onclick = () => (state.screen ? stopScreen() : shareScreen());
    document.getElementById('mute').onclick = () => call(state.muted ? 'unmute' : 'mute', state.muted ? 'unmuteDevice failed' : 'muteDevice failed');
    document.getElementById('front').onclick = () => call('quitVideoConference', 'Quit video conference failed');
    document.getElementById('hangup').onclick = () => {
        if (state.camera)
            state.camera.getTracks().forEach((track) => track.stop());
        if (state.screen)
            state.screen.getTracks().forEach((track) => track.stop());
        call('hangupAllCalls', 'Hangup failed');
    };
    setInterval(tick, 1000);

    fetch('/translations').then((reply) => reply.json()).then((texts) => { state.texts = texts; })
        .catch(() => {}).finally(() => {
            document.title = t('quveraVideoConference');
            render();
            connect();
        });
})();
