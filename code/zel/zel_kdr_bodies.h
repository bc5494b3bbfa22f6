// The typed REST requests, each writing its own JSON body.
#ifndef ZEL_KDR_BODIES_H
#define ZEL_KDR_BODIES_H

#include "zel_kdr_request.h"

// Type 22: array of BOM parts (also the body of the SOAP BOM validation).
class BomValidationRequest : public KdrRequest {
public:
    using KdrRequest::KdrRequest;
    void buildBody() override;
};

// Type 23: array of CPNs.
class GetPartsByCpnRequest : public KdrRequest {
public:
    using KdrRequest::KdrRequest;
    void buildBody() override;
};

// Type 24: always a GET.
class OptionsRequest : public KdrRequest {
public:
    using KdrRequest::KdrRequest;
    bool hasBody() const override { return false; }
};

// Type 25: array of aliases.
class UploadAliasesRequest : public KdrRequest {
public:
    using KdrRequest::KdrRequest;
    void buildBody() override;
};

// Type 26: one object.
class CreateTemporaryByPart : public KdrRequest {
public:
    using KdrRequest::KdrRequest;
    void buildBody() override;
};

// Type 27: array of one object.
class CreateTemporaryByPackage : public KdrRequest {
public:
    using KdrRequest::KdrRequest;
    void buildBody() override;
};

// Types 16, 28, 29: content-creation object when there is a part list with
// parts, else no body (GET).
class ContentCreationRequest : public KdrRequest {
    Q_OBJECT

public:
    ContentCreationRequest(KdrRequestRecord *record, ParserBase *parser)
        : KdrRequest(record, parser)
    {
    }
    void buildBody() override;
};

#endif
