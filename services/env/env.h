// Shared SOAP envelope module: generated once, it supplies the runtime's
// global fault and header handling for every service client.
struct SOAP_ENV__Header { };
