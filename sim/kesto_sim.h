#pragma once

// kesto-sim: a D2XX-compatible library that plays the Kesto-USB cable and one call-button
// module behind it. Besides the eight FT_* calls it exports this small C API, with which tests
// set the module up and look at what went over the wire. At load the simulator also takes its
// set-up from the environment (see sim/README.md), for the demo without a cable.

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

enum KestoSimCable {
    KESTO_SIM_CABLE_PRESENT = 0, // plugged in and free
    KESTO_SIM_CABLE_ABSENT = 1,  // FT_OpenEx answers FT_DEVICE_NOT_FOUND
    KESTO_SIM_CABLE_HELD = 2,    // another program holds it: FT_DEVICE_NOT_OPENED
};

// Back to the start state, whatever the environment says: cable present, a Deka-S module (10)
// with its factory numbering, no odd behaviour, real-time clock at 0, empty trace.
void kesto_sim_reset(void);

void kesto_sim_set_cable(int cable);

// As KESTO_SIM_PLUG_FILE (see sim/README.md): the cable is in only while the file exists, and
// the file may name the module behind it. NULL or "": no plug file.
void kesto_sim_set_plug_file(const char* path);

// The byte the module answers to the identity query: 2 Duo, 6 Hexa, 8 Deka, 9 Nona,
// 10 Deka-S, or any other byte (7 for the module without a panel). Restores that kind's
// factory numbering.
void kesto_sim_set_identity(int answer);

// Odd behaviours, for the tests; each one off (0) by default.
void kesto_sim_set_silent(int on);             // answers nothing at all
void kesto_sim_set_needs_rts_change(int on);   // silent until the RTS line has changed once
void kesto_sim_ignore_frames(int first, int count); // ignores frames first..first+count-1 (1-based, every frame counts)
void kesto_sim_set_refuse_read(int on);        // answers a read-block frame with 0xFC
void kesto_sim_set_refuse_write(int on);       // answers a write-block frame with 0xFC
void kesto_sim_set_short_reply(int on);        // a block reply loses its last byte
void kesto_sim_set_ack_at_read(int k);         // acknowledges written data at the k-th read (default 1; 0 never)
void kesto_sim_set_forget_write(int on);       // acknowledges written data but keeps its old block
void kesto_sim_set_part_write(int n);          // stores only the first n bytes of written data (-1 all, the default)
void kesto_sim_set_garbage(int on);            // answers every frame with bytes that are no marker
void kesto_sim_set_data_timeout(int ms);       // after its go-ahead, waits ms for each data byte (default 100; 0 for ever)
void kesto_sim_pull_after_bytes(long n);       // the cable vanishes after n bytes from the PC (-1 never)
// A write that would go past the n-th byte passes only the bytes up to it and answers
// FT_IO_ERROR with the count that got through; once n bytes are out, every call but FT_Close fails.

// One fault on the wire, for the byte at `position` (from 0) of those sent from now on towards
// the module (to_module 1) or from it (0): lost, garbled to 0x55, led by a stray 0xFD, doubled
// or with its lowest bit turned over. Until the next reset or fault in that direction.
enum KestoSimWireFault {
    KESTO_SIM_FAULT_NONE = 0,
    KESTO_SIM_FAULT_LOST = 1,
    KESTO_SIM_FAULT_GARBLED = 2,
    KESTO_SIM_FAULT_STRAY = 3,
    KESTO_SIM_FAULT_DUPLICATED = 4,
    KESTO_SIM_FAULT_BIT_FLIPPED = 5,
};
void kesto_sim_wire_fault(int fault, int to_module, long position);

// Plays the module's answers from a script instead, until the next reset: every FT_Read takes
// the script's next entry, a count byte followed by that many bytes, and gets as many of them
// as it asks for (the rest of the entry is dropped); a spent script answers nothing. The module
// still hears every frame and acts on what it said: it takes written data only after the
// answer read to a write frame began with 0xFD, and acknowledges it with a later 0xFD. The
// script is copied.
void kesto_sim_script_replies(const unsigned char* script, size_t size);

// Virtual clock: reads that run out wait no real time but move the clock on by the read
// time-out; kesto_sim_sleep_ms moves it on by its argument. Real clock (the default): reads
// wait for real, and every byte takes its wire time at the baud rate set.
void kesto_sim_set_virtual_clock(int on);
long long kesto_sim_now_ms(void); // ms since reset, on the clock in use
void kesto_sim_sleep_ms(unsigned ms);

// The module's eleven-byte block: byte 0 its code, bytes 1..10 the call numbers.
void kesto_sim_block(unsigned char block[11]);
void kesto_sim_set_block(const unsigned char block[11]);

// RTS line as last driven: 1 set, 0 cleared (cleared at reset).
int kesto_sim_rts(void);
// Handles opened and not yet closed.
int kesto_sim_open_handles(void);

// Every byte the program wrote since reset or the last clear, in order; of more than 1 MiB,
// the newest 1 MiB. Returns how many there are; copies at most size of them.
size_t kesto_sim_written(unsigned char* buffer, size_t size);
// Every byte the program read since reset or the last clear, in order; as kesto_sim_written.
size_t kesto_sim_delivered(unsigned char* buffer, size_t size);
// 1 when the module has answered 0xFD since it last took written data, else 0 (also before any).
int kesto_sim_data_acknowledged(void);
// 1 when the module gave its go-ahead and still takes every byte it gets as data, else 0.
int kesto_sim_module_awaits_data(void);
// The trace: one line per call, "<ms> <call> <arguments> -> <status>", with the bytes in hex;
// the newest 10000 lines since reset or the last clear. Returns the full length; copies at most size - 1 characters and a terminating NUL.
size_t kesto_sim_trace(char* buffer, size_t size);
void kesto_sim_clear_trace(void); // also clears the written and read bytes

#ifdef __cplusplus
}
#endif
