// The runtime's base64Binary value; id, type and options carry an
// attachment (MTOM or DIME) when a reply sends the value that way.
struct xsd__base64Binary {
    unsigned char *__ptr;
    int __size;
    char *id;
    char *type;
    char *options;
};
