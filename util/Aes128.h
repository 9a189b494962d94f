#pragma once

#include <cstdint>

// AES with a 128-bit key (10 rounds). The expanded key and the CBC chaining value are kept between
// calls: a null key or IV continues with those of the previous call. Not reentrant.

// Enciphers or deciphers one 16-byte block; input and output may be the same buffer.
void AES128_ECB_encrypt(const std::uint8_t* input, const std::uint8_t* key, std::uint8_t* output);
void AES128_ECB_decrypt(const std::uint8_t* input, const std::uint8_t* key, std::uint8_t* output);

// CBC over length bytes, a whole number of 16-byte blocks; a length that is not one processes nothing.
// input and output are separate buffers of at least length bytes.
void AES128_CBC_encrypt_buffer(std::uint8_t* output, const std::uint8_t* input, std::uint32_t length,
    const std::uint8_t* key, const std::uint8_t* iv);
void AES128_CBC_decrypt_buffer(std::uint8_t* output, const std::uint8_t* input, std::uint32_t length,
    const std::uint8_t* key, const std::uint8_t* iv);
