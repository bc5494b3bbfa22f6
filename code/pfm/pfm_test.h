// Test hooks of the platform layer.
#ifndef PFM_TEST_H
#define PFM_TEST_H

#include "pfm.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The n-th allocation from now fails (1 = the next one); 0 turns it off. */
PFM_API void pfm_test_fail_nth_alloc(int n);
/* Number of allocations since load (successful ones). */
PFM_API long pfm_test_alloc_count(void);
/* Number of blocks allocated and not yet released. */
PFM_API long pfm_test_live_blocks(void);
/* Captures log lines in memory (as well as writing them). */
PFM_API void pfm_test_capture_log(int on);
/* Every line captured since the last clear, joined. */
PFM_API const char *pfm_test_log_text(void);
PFM_API void pfm_test_clear_log(void);
/* Number of error signals since load. */
PFM_API int pfm_test_err_sound_count(void);
/* Number of cipher-key derivations and of password-database reads since load. */
PFM_API long pfm_test_key_derivations(void);
PFM_API long pfm_test_user_lookups(void);

#ifdef __cplusplus
}
#endif

#endif
