#pragma once

namespace qv {

// The inputs of the E-model (ITU-T G.107), with the values the softphone always passes; the
// delay, the codec's impairment and the loss of a direction are set per stream.
struct EModelParameters
{
    double Nc = -70; // circuit noise, dBm0p
    double Nfor = -64; // noise floor at the receive side, dBmp
    double Ps = 35; // room noise at the send side, dB(A)
    double Pr = 35; // room noise at the receive side, dB(A)
    double SLR = 8; // send loudness rating, dB
    double RLR = 2; // receive loudness rating, dB
    double STMR = 15; // sidetone masking rating, dB
    double Dr = 3; // D-value of the telephone, receive side
    double Ds = 3; // D-value of the telephone, send side
    double T = 0; // mean one-way delay of the echo path, ms
    double Ta = 0; // absolute delay, ms
    double Tr = 0; // round-trip delay in the 4-wire loop, ms
    bool deriveDelays = true; // Ta = T and Tr = 2T, after the input checks
    double TELR = 65; // talker echo loudness rating, dB
    double WEPL = 110; // weighted echo path loss, dB
    double qdu = 1; // quantisation distortion units
    double Ie = 0; // equipment impairment factor
    double Bpl = 1; // packet-loss robustness factor
    double Ppl = 0; // random packet-loss probability, percent
    double BurstR = 1; // burst ratio
    double A = 0; // advantage factor
};

} // namespace qv
