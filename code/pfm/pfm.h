/*
 * Platform layer: memory, text, logging, messages, files, gzip buffers,
 * environment queries (PfmCore) and buffer encryption (PfmCrypt).
 *
 * Settings (environment):
 *   PFM_INSTALL_PATH     installation path (default "/opt/kulva")
 *   PFM_PRODUCT_VERSION  product version "major.minor" (default "1.0")
 *   PFM_CUSTOMER         current customer name (default: none)
 *   PFM_USER             operating-system user name (default: the login name)
 *   PFM_LOG_FILE         log destination (default: standard error)
 */
#ifndef PFM_H
#define PFM_H

#include <stddef.h>
#include <stdio.h>
#include <time.h>

#if defined(__GNUC__)
#define PFM_API __attribute__((visibility("default")))
#define PFM_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define PFM_API
#define PFM_PRINTF(f, a)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes of the platform layer. */
#define PFM_OK 0
#define PFM_ERR_ARG 3001
#define PFM_ERR_NOMEM 3002
#define PFM_ERR_GZIP 3003
#define PFM_ERR_CRYPT 3004
#define PFM_ERR_NOKEY 3005
#define PFM_ERR_BASE64 3006
#define PFM_ERR_NONE 3007

/* ---- memory (flag 1, then source file and line) ---- */
PFM_API void *pfm__mem_malloc(size_t size, int flag, const char *file, int line);
PFM_API void *pfm__mem_calloc(size_t count, size_t size, int flag, const char *file, int line);
PFM_API void *pfm__mem_realloc(void *block, size_t size, int flag, const char *file, int line);
PFM_API void pfm__mem_free(void *block, int flag, const char *file, int line);
PFM_API void *pfm__mem_memcpy(void *dst, const void *src, size_t count);

/* ---- text ---- */
PFM_API char *pfm__str_dup_fn(const char *text, const char *file, int line);
/* Copies at most n characters and terminates (dst holds n + 1 bytes). */
PFM_API char *pfm__str_ncpy(char *dst, const char *src, size_t n);
/* Appends so that the total stays within n characters (dst holds n + 1 bytes). */
PFM_API char *pfm__str_ncat(char *dst, const char *src, size_t n);
/* Copies exactly n bytes. */
PFM_API char *pfm__str_strncpy(char *dst, const char *src, size_t n);
PFM_API int pfm__str_strcmp(const char *a, const char *b);
PFM_API int pfm__str_strncmp(const char *a, const char *b, size_t n);
PFM_API int pfm__str_cmp_nc(const char *a, const char *b);
PFM_API char *pfm__str_strstr(const char *text, const char *part);
PFM_API char *pfm__str_strchr(const char *text, int c);
/* Splits text at sep into a new list of new strings (free each, then the list). */
PFM_API int pfm__str_str2list(const char *text, const char *sep, char ***list, int *count);

/* Growing text. */
typedef struct pfm_sprintf_rec {
    char *text;
    size_t len;
    size_t cap;
} pfm_sprintf_rec;
PFM_API int pfm__str_init_sprintf(pfm_sprintf_rec *rec);
PFM_API int pfm__str_add_sprintf(pfm_sprintf_rec *rec, const char *format, ...) PFM_PRINTF(2, 3);
PFM_API void pfm__str_free_sprintf(pfm_sprintf_rec *rec);

/* Base64: *text / *buffer are new blocks of the memory functions above. */
PFM_API int pfm__str_encode64(const void *data, char **text, int len);
PFM_API int pfm__str_decode64(const char *text, void **buffer, int len, int *out_len);

/* Date and time texts (format 4: "YYYY-MM-DD" and "HH:MM:SS"); thread-local buffers. */
PFM_API const char *pfm__str_conv_date(time_t t, int format, int flag);
PFM_API const char *pfm__str_conv_time(time_t t, int format);

/* ---- log and errors ---- */
/* level: "INTERNAL", "WARNING", "ERROR", "NONE", "ACTION", "TRACE".
 * A format that is a message key is translated to its text first. */
PFM_API void pfm__log_write(const char *level, const char *format, ...) PFM_PRINTF(2, 3);
PFM_API void pfm__log_status_check(const char *file, int line);
PFM_API void pfm__log_write_override(const char *format, ...) PFM_PRINTF(1, 2);
PFM_API void pfm__err_sound(void);
PFM_API void pfm__err_mess(int code, char *buffer /* 2000 bytes */);
PFM_API const char *pfm__err_ext_get(int code);
PFM_API void pfm__err_ext_reset(void);

/* ---- messages ---- */
/* Key "@$@#<module>@$@#<group>@$@#<id>@$@#<default text>": gives the default text.
 * Any other text is returned as it is. */
PFM_API const char *pfm__nls_nlst(const char *key);

/* ---- files ---- */
PFM_API FILE *pfm__fs_fopen(const char *path, const char *mode, const char *file, int line);
PFM_API int pfm__fs_fclose(FILE *handle, const char *file, int line);

/* ---- gzip buffers ---- */
/* Writes gzip of data into out (capacity bytes); level -1 is the default. */
PFM_API int pfm__compress_write_gzbuffer(int level, const void *data, int len, int capacity,
                                         void *out, int *out_len);
/* The uncompressed size the gzip data records; refused when it exceeds what the
 * compressed length can possibly hold or the platform's cap. */
PFM_API int pfm__compress_gzbuffer_orig_size(const void *data, int len, int *size);
/* Decompresses into out (capacity bytes); fails when the stream does not fit,
 * is cut short, damaged or disagrees with its recorded size. */
PFM_API int pfm__compress_read_gzbuffer(const void *data, int len, int capacity, void *out,
                                        int *out_len);
PFM_API int pfm__compress_gzbuffer_check(const void *data, int len);

/* ---- environment ---- */
PFM_API int pfm__ver_get_version(int a, int b, int c, int d, int e, int *major, int *minor, int f);
PFM_API const char *pfm__kulva_get_epath(void);
/* Copies the current customer's name into buffer (size bytes); 0 when there is one. */
PFM_API int pfm__kulva_get_current_dc(char *buffer, int size);
PFM_API int pfm__unix_get_username(const char **name);
PFM_API void pfm__unix_start_time(void);
PFM_API void pfm__unix_end_time(long long *microseconds);

/* ---- PfmCrypt ---- */
#define PFM_CYPH_KEYDATA_LEN 548
PFM_API int pfm__cyph_set_keydata(const void *blob, int len);
/* *out is a new block of the C run time (release with free). */
PFM_API int pfm__cyph_encrypt_buffer(const void *data, int len, const char *key_name, void **out,
                                     int *out_len);
PFM_API int pfm__cyph_decrypt_buffer(const void *data, int len, const char *key_name, void **out,
                                     int *out_len);

#ifdef __cplusplus
}
#endif

#define PFM_MALLOC(n) pfm__mem_malloc((n), 1, __FILE__, __LINE__)
#define PFM_CALLOC(c, n) pfm__mem_calloc((c), (n), 1, __FILE__, __LINE__)
#define PFM_REALLOC(p, n) pfm__mem_realloc((p), (n), 1, __FILE__, __LINE__)
#define PFM_FREE(p) pfm__mem_free((p), 1, __FILE__, __LINE__)
#define PFM_STRDUP(s) pfm__str_dup_fn((s), __FILE__, __LINE__)

#endif
