// Status codes of the REST client.
#ifndef ZEL_KDR_STATUS_H
#define ZEL_KDR_STATUS_H

enum : int {
    KDR_BAD_ARG = 293001,          // bad argument or internal failure
    KDR_NO_MEMORY = 293002,        // allocation failed
    KDR_NO_URL = 293003,           // no URL, or no format where the type sends one
    KDR_HTTP_OTHER = 293045,       // HTTP status not otherwise mapped
    KDR_NO_HTTP_STATUS = 293046,   // failed below HTTP (refused, TLS, dropped)
    KDR_HTTP_NOT_FOUND = 293047,   // 404
    KDR_HTTP_UNAUTHORIZED = 293048,// 401
    KDR_TIMEOUT = 293049,          // no reply within the timeout
    KDR_HTTP_BAD_REQUEST = 293050, // 400
    KDR_HTTP_500_EMPTY = 293051,   // 500, empty body
    KDR_HTTP_NOT_ALLOWED = 293053, // 405
    KDR_HTTP_500 = 293054,         // 500, any other body
    KDR_NOT_AUTHENTICATED = 293055,// 500 "User not authenticated"
    KDR_ALIAS_STORAGE = 293056,    // 500 alias storage error
};

// Statuses of the reply parsers.
enum : int {
    KDR_PARSE_BAD_ARG = 1,
    KDR_PARSE_NO_MEMORY = 2,
};

#endif
