#pragma once

// In-place byte order turns for fields that instruments and B2S files carry
// big-endian: each reads the bytes at p as a big-endian number and stores
// that number in host order (on a little-endian PC: reverses them). Applied
// twice they give back the bytes they started from.
void swap16(void *p);
void swap32(void *p);
void swap64(void *p);
