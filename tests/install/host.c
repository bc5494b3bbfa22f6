/* A host program written against the installed headers and libraries only. */
#include <stdio.h>
#include <string.h>

#include "pfm.h"
#include "zel_wsa.h"

int main(void)
{
    char text[256];
    int connected = -1;
    void *raw = NULL;
    int length = -1;
    /* KDR_SERVICE_HOST is NO_HOST: offline, nothing is sent */
    if (zel__wsa_init(NULL, 0) != 0)
        return 1;
    if (zel__wsa_connection_status(&connected, text, (int)sizeof text - 1) != 0)
        return 2;
    printf("status: %s (connected %d)\n", text, connected);
    if (strcmp(text, "KDR host is defined as NO_HOST") != 0 || connected != 0)
        return 3;
    if (zel__wsa_get_raw_data(&raw, &length) != 0 || length != 0)
        return 4;
    PFM_FREE(raw);
    if (zel__wsa_close() != 0)
        return 5;
    printf("installed library works\n");
    return 0;
}
