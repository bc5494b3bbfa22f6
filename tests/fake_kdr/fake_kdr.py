#!/usr/bin/python3
"""Fake KDR service for integration tests.

Serves SOAP 1.1/1.2 and REST on 127.0.0.1, records every request and answers
as scripted through a separate control listener.  Standard library only.

Start: fake_kdr.py [--port N] [--extra-port N ...] [--tls CERT KEY]
Prints one line "PORT <main> CONTROL <control> [EXTRA <p1>,<p2>...]".

Control listener (plain HTTP, JSON):
  POST /reset      clear scripts and the record
  POST /script     {"match": {...}, "times": 1, "response": {...}}
  GET  /requests   the record, a JSON array
  POST /quit       stop the process

match: "path" (prefix of the path), "op" (SOAP operation), "method"; all
optional.  Scripts are tried in order; "times" uses (-1 = forever).  A
CONNECT is matched only by a script with method "CONNECT" or "proxy_407".

response (combinable):
  delay_ms, drop, drop_after_headers
  status, body | body_b64, headers          raw answer (body: text/plain default)
  soap_return [texts or null], soap_return_b64 (+ xop), soap_no_return,
  soap_fault {string, code, detail}, soap_version 11|12
  soap_return_gzip (+ xop)                   a text, returned gzip-compressed
  parts_document {kind, count}               gzip document of the parts service
  proxy_407                                  CONNECT or absolute-URI requests
  kdr_document "part_status" | "geometry" | "part_list" | "package_list"
                                             a realistic gzip document built from
                                             the request (SOAP return or REST body)
  trailing                                   text sent after the counted body
  late_body {delay_ms, text}                 counted text sent after a pause
  missing_bytes N                            counted in the Content-Length, never sent
  content_coding "gzip" | "deflate" | other  the body sent in that content coding
Without a script: SOAP in the request's version, an empty response element;
anything else 200 with an empty body.

With --tls, plain (non-TLS) bytes on a main port are served as a proxy only:
CONNECT works, any other request is answered 400.
"""

import argparse
import base64
import gzip
import http
import json
import select
import socket
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse
import zlib
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SOAP11_ENV = "http://schemas.xmlsoap.org/soap/envelope/"
SOAP12_ENV = "http://www.w3.org/2003/05/soap-envelope"
XOP_NS = "http://www.w3.org/2004/08/xop/include"
XSI_NS = "http://www.w3.org/2001/XMLSchema-instance"
CONTENT_TYPE = {11: "text/xml; charset=utf-8",
                12: "application/soap+xml; charset=utf-8"}
ENVELOPE_NS = {11: SOAP11_ENV, 12: SOAP12_ENV}

MAX_HEAD = 64 * 1024
MAX_BODY = 256 * 1024 * 1024
IO_TIMEOUT = 300.0

MATCH_KEYS = {"path", "op", "method"}
RESPONSE_KEYS = {"delay_ms", "drop", "drop_after_headers", "status", "body",
                 "body_b64", "headers", "soap_return", "soap_return_b64",
                 "xop", "soap_no_return", "soap_fault", "soap_version",
                 "proxy_407", "trailing", "soap_return_gzip", "kdr_document"}
FAULT_KEYS = {"string", "code", "detail"}
SOAP_KEYS = {"soap_return", "soap_return_b64", "soap_no_return", "soap_fault",
             "soap_return_gzip"}
DOCUMENT_KINDS = {"part_status", "geometry", "part_list", "package_list"}


class ClientGone(Exception):
    """The peer closed the connection or sent something unusable."""


class BadRequest(Exception):
    pass


# ---------------------------------------------------------------- state

class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.scripts = []      # [{"match", "times", "response"}]
        self.record = []
        self.tunnel_sources = set()   # local ends of tunnels into our ports
        self.quit = threading.Event()

    def reset(self):
        with self.lock:
            self.scripts.clear()
            self.record.clear()

    def add_script(self, script):
        with self.lock:
            self.scripts.append(script)

    def add_record(self, entry):
        with self.lock:
            self.record.append(entry)

    def snapshot(self):
        with self.lock:
            return list(self.record)

    def take_script(self, req):
        """First matching script, consumed by one use; None when none fits."""
        with self.lock:
            for i, s in enumerate(self.scripts):
                if not script_matches(s, req):
                    continue
                if s["times"] > 0:
                    s["times"] -= 1
                    if s["times"] == 0:
                        del self.scripts[i]
                return s["response"]
        return None


STATE = State()


def script_matches(script, req):
    m = script["match"]
    resp = script["response"]
    is_connect = req["method"] == "CONNECT"
    if resp.get("proxy_407") and not req["_proxy_form"]:
        return False
    if is_connect and not resp.get("proxy_407") and m.get("method", "").upper() != "CONNECT":
        return False
    if "method" in m and m["method"].upper() != req["method"].upper():
        return False
    if "path" in m and not req["path"].startswith(m["path"]):
        return False
    if "op" in m and m["op"] != req["op"]:
        return False
    return True


def validate_script(obj):
    if not isinstance(obj, dict):
        raise ValueError("script must be a JSON object")
    unknown = set(obj) - {"match", "times", "response"}
    if unknown:
        raise ValueError("unknown script keys: %s" % sorted(unknown))
    match = obj.get("match", {})
    resp = obj.get("response", {})
    times = obj.get("times", 1)
    if not isinstance(match, dict) or not isinstance(resp, dict):
        raise ValueError("match and response must be objects")
    if set(match) - MATCH_KEYS:
        raise ValueError("unknown match keys: %s" % sorted(set(match) - MATCH_KEYS))
    if set(resp) - RESPONSE_KEYS:
        raise ValueError("unknown response keys: %s" % sorted(set(resp) - RESPONSE_KEYS))
    for k in match:
        if not isinstance(match[k], str):
            raise ValueError("match.%s must be a string" % k)
    if not isinstance(times, int) or isinstance(times, bool) or times == 0 or times < -1:
        raise ValueError("times must be a positive integer or -1")
    if "status" in resp and not (isinstance(resp["status"], int) and 100 <= resp["status"] <= 999):
        raise ValueError("status must be an integer 100..999")
    if "headers" in resp:
        h = resp["headers"]
        if not isinstance(h, dict) or not all(isinstance(v, str) for v in h.values()):
            raise ValueError("headers must be an object of strings")
    if "body" in resp and not isinstance(resp["body"], str):
        raise ValueError("body must be a string")
    if "trailing" in resp and not isinstance(resp["trailing"], str):
        raise ValueError("trailing must be a string")
    if "body_b64" in resp:
        resp["_body"] = base64.b64decode(resp["body_b64"], validate=True)
    elif "body" in resp:
        resp["_body"] = resp["body"].encode("utf-8")
    if "soap_return" in resp:
        r = resp["soap_return"]
        if not isinstance(r, list) or not all(v is None or isinstance(v, str) for v in r):
            raise ValueError("soap_return must be a list of strings (or null)")
    if "soap_return_b64" in resp:
        resp["_return_bytes"] = base64.b64decode(resp["soap_return_b64"], validate=True)
    if "soap_return_gzip" in resp:
        resp["_return_bytes"] = gzip_document(resp["soap_return_gzip"])
    if "parts_document" in resp:
        resp["_return_bytes"] = parts_document(resp["parts_document"])
    if "soap_fault" in resp:
        f = resp["soap_fault"]
        if not isinstance(f, dict) or set(f) - FAULT_KEYS or \
                not all(isinstance(v, str) for v in f.values()):
            raise ValueError("soap_fault must be an object of strings: string, code, detail")
    if resp.get("soap_version", 11) not in (11, 12):
        raise ValueError("soap_version must be 11 or 12")
    if "kdr_document" in resp and resp["kdr_document"] not in DOCUMENT_KINDS:
        raise ValueError("kdr_document must be one of %s" % sorted(DOCUMENT_KINDS))
    if "delay_ms" in resp and not (isinstance(resp["delay_ms"], (int, float)) and resp["delay_ms"] >= 0):
        raise ValueError("delay_ms must be a non-negative number")
    return {"match": match, "times": times, "response": resp}


# ---------------------------------------------------------------- documents

def gzip_document(text):
    """A text as the service sends its package and part documents: UTF-8,
    gzip-compressed (no file name, time stamp 0)."""
    if not isinstance(text, str):
        raise ValueError("soap_return_gzip must be a string")
    return gzip.compress(text.encode("utf-8"), mtime=0)


# ---------------------------------------------------------------- SOAP text

def xml_escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;")
            .replace(">", "&gt;").replace('"', "&quot;"))


def envelope(version, body_xml):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<SOAP-ENV:Envelope xmlns:SOAP-ENV="%s"><SOAP-ENV:Body>%s'
            '</SOAP-ENV:Body></SOAP-ENV:Envelope>' % (ENVELOPE_NS[version], body_xml))


def fault_code(version, code):
    if not code:
        code = "Server"
    if ":" in code:
        return code
    if version == 12:
        code = {"Server": "Receiver", "Client": "Sender"}.get(code, code)
    else:
        code = {"Receiver": "Server", "Sender": "Client"}.get(code, code)
    return "SOAP-ENV:" + code


def fault_xml(version, fault):
    code = fault_code(version, fault.get("code"))
    text = xml_escape(fault.get("string", ""))
    detail = fault.get("detail")
    if version == 11:
        out = ("<SOAP-ENV:Fault><faultcode>%s</faultcode>"
               "<faultstring>%s</faultstring>" % (code, text))
        if detail is not None:
            out += "<detail>%s</detail>" % detail
        return out + "</SOAP-ENV:Fault>"
    out = ("<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>%s</SOAP-ENV:Value>"
           "</SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">%s"
           "</SOAP-ENV:Text></SOAP-ENV:Reason>" % (code, text))
    if detail is not None:
        out += "<SOAP-ENV:Detail>%s</SOAP-ENV:Detail>" % detail
    return out + "</SOAP-ENV:Fault>"


def response_xml(op, ns, returns):
    parts = []
    for r in returns:
        if r is None:
            parts.append('<ns:return xmlns:xsi="%s" xsi:nil="true"/>' % XSI_NS)
        else:
            parts.append("<ns:return>%s</ns:return>" % r)
    return '<ns:%sResponse xmlns:ns="%s">%s</ns:%sResponse>' % (
        op, xml_escape(ns), "".join(parts), op)


def soap_answer(req, resp):
    """(status, headers, body) of a SOAP reply."""
    version = resp.get("soap_version") or req["soap_version"] or 11
    op = req["op"] or "operation"
    ns = req["_op_ns"] or ""
    if "soap_fault" in resp:
        fault = resp["soap_fault"]
        body = envelope(version, fault_xml(version, fault)).encode("utf-8")
        sender = fault_code(version, fault.get("code")) == "SOAP-ENV:Sender"
        status = 400 if sender else 500
        return resp.get("status", status), [("Content-Type", CONTENT_TYPE[version])], body
    if "_return_bytes" in resp:
        data = resp["_return_bytes"]
        if resp.get("xop"):
            return mtom_answer(version, op, ns, data, resp)
        returns = [base64.b64encode(data).decode("ascii")]
    elif "soap_return" in resp:
        returns = [None if r is None else xml_escape(r) for r in resp["soap_return"]]
    else:
        returns = []
    body = envelope(version, response_xml(op, ns, returns)).encode("utf-8")
    return resp.get("status", 200), [("Content-Type", CONTENT_TYPE[version])], body


def mtom_answer(version, op, ns, data, resp):
    boundary = "MIMEBoundary_fake_kdr_%d" % int(time.time() * 1000)
    root_id = "0.root@fake.kdr"
    part_id = "1.part@fake.kdr"
    soap_type = "text/xml" if version == 11 else "application/soap+xml"
    include = '<xop:Include xmlns:xop="%s" href="cid:%s"/>' % (XOP_NS, part_id)
    xml = envelope(version, response_xml(op, ns, [include])).encode("utf-8")
    body = b"".join([
        b"--", boundary.encode(), b"\r\n",
        b'Content-Type: application/xop+xml; charset=UTF-8; type="', soap_type.encode(), b'"\r\n',
        b"Content-Transfer-Encoding: binary\r\n",
        b"Content-ID: <", root_id.encode(), b">\r\n\r\n",
        xml, b"\r\n",
        b"--", boundary.encode(), b"\r\n",
        b"Content-Type: application/octet-stream\r\n",
        b"Content-Transfer-Encoding: binary\r\n",
        b"Content-ID: <", part_id.encode(), b">\r\n\r\n",
        data, b"\r\n",
        b"--", boundary.encode(), b"--\r\n"])
    ctype = ('multipart/related; boundary="%s"; type="application/xop+xml"; '
             'start="<%s>"; start-info="%s"' % (boundary, root_id, soap_type))
    return resp.get("status", 200), [("Content-Type", ctype)], body


def content_type_params(value):
    """Main type (lower case) and parameters of a Content-Type value."""
    items = []
    cur, quoted = "", False
    for ch in value:
        if ch == '"':
            quoted = not quoted
        elif ch == ";" and not quoted:
            items.append(cur)
            cur = ""
            continue
        cur += ch
    items.append(cur)
    params = {}
    for item in items[1:]:
        if "=" in item:
            k, v = item.split("=", 1)
            params[k.strip().lower()] = v.strip().strip('"')
    return items[0].strip().lower(), params


def soap_root_part(ctype, body):
    """The XML of a request, taken from the root part of a multipart body."""
    main, params = content_type_params(ctype)
    if not main.startswith("multipart/") or "boundary" not in params:
        return body
    delim = b"--" + params["boundary"].encode("latin-1")
    start = params.get("start")
    first = None
    for chunk in body.split(delim)[1:]:
        if chunk.startswith(b"--"):
            break
        chunk = chunk[2:] if chunk.startswith(b"\r\n") else chunk
        head, sep, content = chunk.partition(b"\r\n\r\n")
        if not sep:
            continue
        if content.endswith(b"\r\n"):
            content = content[:-2]
        if first is None:
            first = content
        if start:
            for line in head.split(b"\r\n"):
                name, _, val = line.decode("latin-1").partition(":")
                if name.strip().lower() == "content-id" and val.strip() == start:
                    return content
    return first if first is not None else body


def soap_info(method, headers, body):
    """(version, op local name, op namespace) of a SOAP request, else Nones."""
    if method != "POST" or b"Envelope" not in body:
        return None, None, None
    ctype = header_value(headers, "Content-Type") or ""
    try:
        root = ET.fromstring(soap_root_part(ctype, body))
    except ET.ParseError:
        return None, None, None
    ns, _, local = root.tag[1:].partition("}") if root.tag.startswith("{") else ("", "", root.tag)
    if local != "Envelope" or ns not in (SOAP11_ENV, SOAP12_ENV):
        return None, None, None
    version = 11 if ns == SOAP11_ENV else 12
    bodies = root.findall("{%s}Body" % ns)
    if not bodies or len(bodies[0]) == 0:
        return version, None, None
    child = bodies[0][0].tag
    if child.startswith("{"):
        cns, _, clocal = child[1:].partition("}")
        return version, clocal, cns
    return version, child, ""


# ---------------------------------------------------------------- documents
# Realistic service documents, gzip-compressed, built from what the request
# asks for: the part status lists the parts of a checkStatus (or of the
# status document that getPartsForPartsStatus sends back), the geometry
# answers those parts or the part keys of a REST body, the part and package
# lists answer the filters of a find request.

LOCATIONS = {1: "Site", 2: "Corporate", 3: "Kulva"}


def local_name(tag):
    return tag.rpartition("}")[2]


def request_xml(req):
    body = base64.b64decode(req["body_b64"])
    ctype = header_value(req["headers"], "Content-Type") or ""
    try:
        return ET.fromstring(soap_root_part(ctype, body))
    except ET.ParseError:
        return None


def soap_param(root, name):
    """Elements of the request's Body child whose local name is name."""
    if root is None:
        return []
    out = []
    for body in root:
        if local_name(body.tag) != "Body":
            continue
        for op in body:
            out.extend(e for e in op if local_name(e.tag) == name)
    return out


def gunzipped_param(root, name):
    for e in soap_param(root, name):
        try:
            return gzip.decompress(base64.b64decode(e.text or ""))
        except (OSError, ValueError, EOFError):
            return b""
    return b""


def status_keys(req):
    """(mcode, mpn, location) of every part the request names."""
    if req["soap_version"]:
        root = request_xml(req)
        keys = []
        for rec in soap_param(root, "param5"):
            fields = {local_name(e.tag): e.text or "" for e in rec}
            keys.append((fields.get("mcode", ""), fields.get("mpn", ""), "Site"))
        if keys or req["op"] != "getPartsForPartsStatus":
            return keys
        try:
            doc = ET.fromstring(gunzipped_param(root, "param1"))
        except ET.ParseError:
            return []
        return [(p.get("mcode", ""), p.get("mpn", ""), p.get("location", ""))
                for p in doc.iter() if local_name(p.tag) == "part"]
    try:
        items = json.loads(base64.b64decode(req["body_b64"]).decode("utf-8"))
    except (ValueError, UnicodeDecodeError):
        return []
    return [(i.get("mcode", ""), i.get("mpn", ""),
             (i.get("location") or {}).get("location", "")) for i in items
            if isinstance(i, dict)]


def find_filters(req):
    try:
        doc = ET.fromstring(gunzipped_param(request_xml(req), "param1"))
    except ET.ParseError:
        return []
    return [f.attrib for f in doc if local_name(f.tag) == "filter"]


def document_text(kind, req):
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    if kind == "part_status":
        parts = "".join(
            '<part mcode="%s" mpn="%s" location="%s" locationId="1" status="EXISTS"/>'
            % (xml_escape(m), xml_escape(n), "Site") for m, n, _ in status_keys(req))
        return head + "<partsStatus><parts>%s</parts></partsStatus>" % parts
    if kind == "geometry":
        parts = "".join(
            '<part mcode="%s" mpn="%s" location="%s"><package name="SO14" pinCount="14">'
            '<body x="8.65" y="3.9" height="1.75"/><pins pitch="1.27" count="14"/>'
            '</package></part>' % (xml_escape(m), xml_escape(n), xml_escape(l or "Site"))
            for m, n, l in status_keys(req))
        return head + "<partsGeometry><parts>%s</parts></partsGeometry>" % parts
    rows = []
    for i, f in enumerate(find_filters(req)):
        value = f.get("FilterValue", f.get("FilterBetweenMinValue", ""))
        if kind == "part_list":
            rows.append('<part mcode="ACME" mpn="%s-%d" package="SO14" attribute="%s"/>'
                        % (xml_escape(value), i + 1, xml_escape(f.get("AttributeName", ""))))
        else:
            rows.append('<package name="%s" pinCount="14" attribute="%s"/>'
                        % (xml_escape(value), xml_escape(f.get("AttributeName", ""))))
    tag = "parts" if kind == "part_list" else "packages"
    return head + "<%sResult><%s>%s</%s></%sResult>" % (tag, tag, "".join(rows), tag, tag)


def with_document(req, resp):
    """The response with the document of its kind as SOAP return or REST body."""
    data = gzip.compress(document_text(resp["kdr_document"], req).encode("utf-8"))
    out = dict(resp)
    if req["soap_version"]:
        out["_return_bytes"] = data
    else:
        out["_body"] = data
    return out


# ---------------------------------------------------------------- HTTP

def header_value(headers, name):
    name = name.lower()
    for k, v in headers:
        if k.lower() == name:
            return v
    return None


def reason(status):
    try:
        return http.HTTPStatus(status).phrase
    except ValueError:
        return "Status"


class Reader:
    """Buffered reader on a socket that keeps unread bytes reachable."""

    def __init__(self, sock):
        self.sock = sock
        self.buf = bytearray()

    def _fill(self):
        try:
            data = self.sock.recv(65536)
        except (OSError, ssl.SSLError) as e:
            raise ClientGone(str(e))
        if not data:
            raise ClientGone("eof")
        self.buf += data

    def readline(self):
        while True:
            i = self.buf.find(b"\n")
            if i >= 0:
                line = bytes(self.buf[:i + 1])
                del self.buf[:i + 1]
                return line
            if len(self.buf) > MAX_HEAD:
                raise BadRequest("line too long")
            self._fill()

    def read(self, n):
        while len(self.buf) < n:
            self._fill()
        data = bytes(self.buf[:n])
        del self.buf[:n]
        return data


def read_head(reader):
    """Request line and header list, or None at a clean end of the connection."""
    total = 0
    while True:
        try:
            line = reader.readline()
        except ClientGone:
            if not reader.buf:
                return None
            raise
        if line.strip():
            break
    parts = line.decode("latin-1").rstrip("\r\n").split(" ")
    if len(parts) != 3 or not parts[2].startswith("HTTP/"):
        raise BadRequest("bad request line")
    headers = []
    while True:
        line = reader.readline()
        total += len(line)
        if total > MAX_HEAD:
            raise BadRequest("header too long")
        text = line.decode("latin-1").rstrip("\r\n")
        if not text:
            break
        name, sep, value = text.partition(":")
        if not sep or not name.strip():
            raise BadRequest("bad header line")
        headers.append([name, value.strip()])
    return parts[0], parts[1], parts[2], headers


def read_body(reader, headers):
    te = (header_value(headers, "Transfer-Encoding") or "").lower()
    if "chunked" in te:
        out = bytearray()
        while True:
            size_line = reader.readline().decode("latin-1").split(";")[0].strip()
            try:
                size = int(size_line, 16)
            except ValueError:
                raise BadRequest("bad chunk size")
            if size == 0:
                while reader.readline().strip():
                    pass   # trailers
                return bytes(out)
            if len(out) + size > MAX_BODY:
                raise BadRequest("body too large")
            out += reader.read(size)
            reader.readline()
    length = header_value(headers, "Content-Length")
    if length is None:
        return b""
    try:
        n = int(length)
    except ValueError:
        raise BadRequest("bad Content-Length")
    if n < 0 or n > MAX_BODY:
        raise BadRequest("bad Content-Length")
    return reader.read(n)


def head_bytes(status, headers, version="HTTP/1.1"):
    lines = ["%s %d %s" % (version, status, reason(status))]
    lines += ["%s: %s" % (k, v) for k, v in headers]
    return ("\r\n".join(lines) + "\r\n\r\n").encode("latin-1")


class MainHandler(socketserver.BaseRequestHandler):
    """One connection of a main listener."""

    def setup(self):
        self.sock = self.request
        self.sock.settimeout(IO_TIMEOUT)
        self.tls = False

    def finish(self):
        if self.sock is not self.request:
            try:
                self.sock.close()
            except OSError:
                pass

    def handle(self):
        try:
            ctx = self.server.tls_context
            plain_on_tls_port = False
            if ctx is not None:
                first = self.sock.recv(1, socket.MSG_PEEK)
                if not first:
                    return
                if first == b"\x16":
                    self.sock = ctx.wrap_socket(self.sock, server_side=True)
                    self.tls = True
                else:
                    # Plain bytes on the TLS port: act as a proxy only.
                    plain_on_tls_port = True
            self.serve(plain_on_tls_port)
        except (ClientGone, OSError, ssl.SSLError):
            pass
        except BadRequest:
            self.send_simple(400, b"bad request\n", close=True)

    def send_simple(self, status, body, close=False, extra=()):
        hdrs = list(extra) + [("Content-Length", str(len(body)))]
        hdrs.append(("Connection", "close" if close else "keep-alive"))
        try:
            self.sock.sendall(head_bytes(status, hdrs) + body)
        except OSError:
            pass

    def serve(self, plain_on_tls_port):
        reader = Reader(self.sock)
        while True:
            head = read_head(reader)
            if head is None:
                return
            method, target, version, headers = head
            keep = self.keep_alive(version, headers)
            if method == "CONNECT":
                if not self.connect(reader, target, headers, keep):
                    return
                continue
            if (header_value(headers, "Expect") or "").lower() == "100-continue":
                self.sock.sendall(b"HTTP/1.1 100 Continue\r\n\r\n")
            body = read_body(reader, headers)
            req = self.make_record(method, target, headers, body)
            STATE.add_record(public(req))
            if plain_on_tls_port:
                self.send_simple(400, b"plain HTTP request sent to an HTTPS port\n", close=True)
                return
            if not self.answer(req, keep):
                return

    @staticmethod
    def keep_alive(version, headers):
        conn = (header_value(headers, "Connection") or "").lower()
        if version == "HTTP/1.0":
            return "keep-alive" in conn
        return "close" not in conn

    def make_record(self, method, target, headers, body):
        proxy_form = target.startswith(("http://", "https://"))
        if proxy_form:
            split = urllib.parse.urlsplit(target)
            path, query = split.path or "/", split.query
        elif method == "CONNECT":
            path, query = target, ""
        else:
            path, _, query = target.partition("?")
        version, op, op_ns = soap_info(method, headers, body)
        try:
            text = body.decode("utf-8")
        except UnicodeDecodeError:
            text = None
        return {
            "method": method, "path": path, "query": query, "headers": headers,
            "body_b64": base64.b64encode(body).decode("ascii"), "body": text,
            "soap_version": version, "op": op,
            "via_proxy": proxy_form or method == "CONNECT" or self.through_tunnel(),
            "tls": self.tls, "peer_port": self.client_address[1], "_proxy_form": proxy_form or method == "CONNECT",
            "_op_ns": op_ns,
        }

    def through_tunnel(self):
        # Asked once bytes came through, so the tunnel is registered by then.
        return tuple(self.client_address[:2]) in STATE.tunnel_sources

    def answer(self, req, keep):
        """Send the reply; False when the connection must end."""
        resp = STATE.take_script(req) or {}
        if "kdr_document" in resp:
            resp = with_document(req, resp)
        if resp.get("delay_ms"):
            time.sleep(resp["delay_ms"] / 1000.0)
        if resp.get("drop"):
            return False
        if resp.get("proxy_407"):
            status, headers, body = 407, [("Proxy-Authenticate", 'Basic realm="fake-kdr"')], b""
        elif "_body" in resp or ("status" in resp and not SOAP_KEYS & set(resp)):
            status = resp.get("status", 200)
            body = resp.get("_body", b"")
            headers = [("Content-Type", "text/plain; charset=utf-8")] if body else []
        elif SOAP_KEYS & set(resp) or req["soap_version"]:
            status, headers, body = soap_answer(req, resp)
        else:
            status, headers, body = resp.get("status", 200), [], b""
        body = content_coded(resp, body, headers)
        headers.append(("Content-Length",
                        str(len(body) + len(late_body(resp)) + missing_bytes(resp))))
        headers.append(("Connection", "keep-alive" if keep else "close"))
        for name, value in resp.get("headers", {}).items():
            headers = [h for h in headers if h[0].lower() != name.lower()]
            headers.append((name, value))
        if (header_value(headers, "Connection") or "").lower() == "close":
            keep = False
        if "framing" in resp:
            return send_framed(self.sock, status, headers, body, resp["framing"], keep)
        self.sock.sendall(head_bytes(status, headers))
        if resp.get("drop_after_headers"):
            return False
        # trailing bytes go out with the body, in one write
        self.sock.sendall(body + resp.get("trailing", "").encode("utf-8"))
        send_late_body(self.sock, resp)
        return keep

    def connect(self, reader, target, headers, keep):
        """Serve CONNECT; True when the connection carries more requests."""
        req = self.make_record("CONNECT", target, headers, b"")
        STATE.add_record(public(req))
        resp = STATE.take_script(req) or {}
        if resp.get("delay_ms"):
            time.sleep(resp["delay_ms"] / 1000.0)
        if resp.get("drop"):
            return False
        if resp.get("proxy_407"):
            self.send_simple(407, b"", close=not keep,
                             extra=[("Proxy-Authenticate", 'Basic realm="fake-kdr"')])
            return keep
        if "status" in resp:
            body = resp.get("_body", b"")
            self.send_simple(resp["status"], body, close=not keep,
                             extra=list(resp.get("headers", {}).items()))
            return keep
        host, sep, port = target.rpartition(":")
        host = host.strip("[]").lower()
        if not sep or not port.isdigit() or not 0 < int(port) < 65536:
            self.send_simple(400, b"bad CONNECT target\n", close=True)
            return False
        if host not in ("127.0.0.1", "localhost"):
            self.send_simple(403, b"tunnels only to 127.0.0.1\n", close=not keep)
            return keep
        try:
            upstream = socket.create_connection(("127.0.0.1", int(port)), timeout=10)
        except OSError:
            self.send_simple(502, b"cannot reach the tunnel target\n", close=True)
            return False
        source = upstream.getsockname()[:2]
        STATE.tunnel_sources.add(tuple(source))
        try:
            self.sock.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            if reader.buf:
                upstream.sendall(bytes(reader.buf))
                reader.buf.clear()
            relay(self.sock, upstream)
        finally:
            STATE.tunnel_sources.discard(tuple(source))
            upstream.close()
        return False


def relay(a, b):
    """Copy bytes both ways until both directions have ended."""
    a.settimeout(None)
    b.settimeout(None)
    peer = {a: b, b: a}
    open_ = {a, b}
    while open_:
        readable, _, _ = select.select(list(open_), [], [], IO_TIMEOUT)
        if not readable:
            return
        for s in readable:
            try:
                data = s.recv(65536)
            except OSError:
                data = b""
            if data:
                try:
                    peer[s].sendall(data)
                except OSError:
                    return
            else:
                open_.discard(s)
                try:
                    peer[s].shutdown(socket.SHUT_WR)
                except OSError:
                    pass


def public(req):
    return {k: v for k, v in req.items() if not k.startswith("_")}


class MainServer(socketserver.ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True
    request_queue_size = 64

    def __init__(self, port, tls_context):
        self.tls_context = tls_context
        super().__init__(("127.0.0.1", port), MainHandler)


# ---------------------------------------------------------------- control

class ControlHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def reply(self, status, obj):
        body = json.dumps(obj).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.partition("?")[0]
        if path == "/requests":
            self.reply(200, STATE.snapshot())
        else:
            self.reply(404, {"error": "unknown path"})

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length > 0 else b""
        path = self.path.partition("?")[0]
        if path == "/reset":
            STATE.reset()
            self.reply(200, {"ok": True})
        elif path == "/script":
            try:
                STATE.add_script(validate_script(json.loads(raw.decode("utf-8"))))
            except (ValueError, TypeError, UnicodeDecodeError) as e:
                self.reply(400, {"error": str(e)})
                return
            self.reply(200, {"ok": True})
        elif path == "/quit":
            self.reply(200, {"ok": True})
            STATE.quit.set()
        else:
            self.reply(404, {"error": "unknown path"})


# ------------------------------------------------- parts service documents
#
# response "parts_document": {"kind": K, "count": N} answers a gzip-compressed
# document of N parts (default 100) as the base64Binary return, as the parts
# service does: K is "part_status" (checkStatus), "geometry"
# (getPartsForPartsStatus), "metadata" (getPartMetaData) or "parts"
# (findParts).  Combines with "xop" and "soap_version".

RESPONSE_KEYS.add("parts_document")
SOAP_KEYS.add("parts_document")
PARTS_DOCUMENT_KINDS = ("part_status", "geometry", "metadata", "parts")
LOCATIONS = ("Site", "Corporate", "Kulva")


def part_attributes(i):
    return ('mcode="MC%03d" mpn="74HC%05d-%d" location="%s" guid="%08x-0000-4000-8000-%012x"'
            % (i % 37, i, i % 7, LOCATIONS[i % 3], i * 2654435761 % (1 << 32), i))


def part_geometry(i):
    pins = 8 + 2 * (i % 24)
    pitch = (0.5, 0.65, 0.8, 1.27)[i % 4]
    rows = ['<package name="PKG%d_%d" pins="%d" pitch="%.2f">' % (i % 11, pins, pins, pitch),
            '<body length="%.3f" width="%.3f" height="%.3f"/>'
            % (pins * pitch / 2 + 0.4, 3.9 + i % 3, 1.2 + (i % 5) / 10.0)]
    for n in range(pins):
        side = -1 if n < pins // 2 else 1
        rows.append('<pin number="%d" x="%.3f" y="%.3f" width="%.3f" length="%.3f"/>'
                    % (n + 1, side * 2.7, (n % (pins // 2)) * pitch, pitch / 2, 1.05))
    rows.append("</package>")
    return "".join(rows)


def parts_document(shape):
    if not isinstance(shape, dict) or set(shape) - {"kind", "count"}:
        raise ValueError("parts_document must be an object: kind, count")
    kind = shape.get("kind")
    count = shape.get("count", 100)
    if kind not in PARTS_DOCUMENT_KINDS:
        raise ValueError("parts_document.kind must be one of %s" % ", ".join(PARTS_DOCUMENT_KINDS))
    if not isinstance(count, int) or isinstance(count, bool) or not 0 <= count <= 100000:
        raise ValueError("parts_document.count must be an integer 0..100000")
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n']
    if kind == "metadata":
        out.append("<partMetaData><fields>")
        for i in range(count):
            out.append('<field name="attribute%d" type="%s" unit="%s" searchable="%s"/>'
                       % (i, ("string", "double", "integer")[i % 3], ("", "mm", "V", "A")[i % 4],
                          "true" if i % 2 else "false"))
        out.append("</fields></partMetaData>")
    else:
        root = {"part_status": "partsStatus", "geometry": "partsGeometry",
                "parts": "partsFound"}[kind]
        out.append("<%s><parts>" % root)
        for i in range(count):
            if kind == "part_status":
                out.append('<part %s partStatus="%d"/>' % (part_attributes(i), 1 + i % 2))
            elif kind == "geometry":
                out.append("<part %s>%s</part>" % (part_attributes(i), part_geometry(i)))
            else:
                out.append('<part %s description="logic gate %d" package="PKG%d"/>'
                           % (part_attributes(i), i, i % 11))
        out.append("</parts></%s>" % root)
    return gzip_document("".join(out))


# ------------------------------------------------- late end of a reply body
#
# response "late_body": {"delay_ms": N, "text": T} counts T into the
# Content-Length and sends it N ms (default 200) after the rest of the reply:
# the last bytes of a body that arrive after the envelope.

RESPONSE_KEYS.add("late_body")


def late_body(resp):
    late = resp.get("late_body")
    if not isinstance(late, dict) or not isinstance(late.get("text", ""), str):
        return b""
    return late.get("text", "").encode("utf-8")


def send_late_body(sock, resp):
    data = late_body(resp)
    if data:
        time.sleep(float(resp["late_body"].get("delay_ms", 200)) / 1000.0)
        sock.sendall(data)


# ------------------------------------------------- a body short of its length
#
# response "missing_bytes": N counts N bytes more into the Content-Length
# than the reply sends (with "Connection": "close" the body ends short).

RESPONSE_KEYS.add("missing_bytes")


def missing_bytes(resp):
    n = resp.get("missing_bytes", 0)
    return n if isinstance(n, int) and n > 0 else 0


# ------------------------------------------------- framing of a reply body
#
# response "framing": the body of the reply sent with a framing of its own:
#   "gzip": true              the body gzip-compressed (Content-Encoding gzip)
#   "length": "half" | N      the Content-Length declared: half the body, or
#                             the body's length plus N (N < 0: less)
#   "chunked": "whole" | "no_last_chunk" | "short_chunk"
#            | "broken_size_after_envelope" | "stall"
#                             chunked (in two chunks unless chunk_size says);
#                             with its last (empty) chunk; without it, or
#                             with the last data chunk declaring 16 bytes
#                             more than it holds, and then closed; with a
#                             size line without hex digits ("zz") in place
#                             of the last chunk; without the last chunk,
#                             sending nothing more until the client closes
#   "chunk_size": N           chunked: chunks of N bytes
#   "size_digits": N          chunked: every size line (the last chunk's too)
#                             zero-padded to N hex digits
#   "trailer": ["Name: value", ...]
#                             chunked "whole": trailer lines after the last
#                             chunk, before the blank line that ends the body
#   "after_last_chunk": T     chunked "whole": T sent right after the body;
#                             "broken_size_after_envelope": after that line
#   "last_chunk_delay_ms": N  chunked "whole": the pause before the last chunk
#   "pieces": {"size": N, "delay_ms": M}
#                             the whole reply (status line, headers and body)
#                             in writes of at most N bytes, M ms apart
#                             (TCP_NODELAY)
#   "interim": {"status": 1xx, "headers": [["Name", "value"], ...]}
#                             an interim response sent before the reply
#   "http10": true            an HTTP/1.0 reply without Content-Length and
#                             Transfer-Encoding: the body ends as the
#                             connection is closed
#   "pause": {"at": A, "delay_ms": N}
#                             the reply sent in two writes, N ms apart, split
#                             at A: "after_status_line", "inside_header_line"
#                             (within the first header line after the status
#                             line), "before_blank_line" (the blank line that
#                             ends the header) or "before_body"
#   "header_list": [["Name", "value"], ...]
#                             headers added to the reply as given, repeated
#                             names included; a Content-Length among them
#                             stands for the computed one unless "length"
#                             is given; "{length}" in a value is the length
#                             of the body as sent
# The whole body is sent in every case. Past a short length, after a broken
# size line and after bytes past the last chunk the connection stays open.

RESPONSE_KEYS.add("framing")
CHUNKED_FRAMINGS = ("whole", "no_last_chunk", "short_chunk", "broken_size_after_envelope",
                    "stall")
FRAMING_KEYS = {"gzip", "length", "chunked", "chunk_size", "size_digits", "trailer",
                "after_last_chunk", "last_chunk_delay_ms", "pieces", "interim", "http10",
                "header_list", "pause"}
PAUSE_POINTS = ("after_status_line", "inside_header_line", "before_blank_line", "before_body")


def positive_int(value):
    return isinstance(value, int) and not isinstance(value, bool) and value > 0


def delay_ms(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool) and value >= 0


def header_pairs(value):
    return isinstance(value, list) and all(
        isinstance(h, list) and len(h) == 2 and all(isinstance(v, str) for v in h)
        for h in value)


def framing_checked(framing):
    if not isinstance(framing, dict) or set(framing) - FRAMING_KEYS:
        raise ValueError("framing must be an object: %s" % ", ".join(sorted(FRAMING_KEYS)))
    length = framing.get("length", 0)
    if length != "half" and (not isinstance(length, int) or isinstance(length, bool)):
        raise ValueError('framing.length must be "half" or an integer')
    chunked = framing.get("chunked")
    if "chunked" in framing and chunked not in CHUNKED_FRAMINGS:
        raise ValueError("framing.chunked must be one of %s" % ", ".join(CHUNKED_FRAMINGS))
    if "chunk_size" in framing and not positive_int(framing["chunk_size"]):
        raise ValueError("framing.chunk_size must be a positive integer")
    if "size_digits" in framing and not (positive_int(framing["size_digits"]) and
                                         framing["size_digits"] <= 64):
        raise ValueError("framing.size_digits must be an integer 1..64")
    for key in ("chunk_size", "size_digits"):
        if key in framing and chunked is None:
            raise ValueError("framing.%s needs framing.chunked" % key)
    trailer = framing.get("trailer", [])
    if not isinstance(trailer, list) or not all(
            isinstance(t, str) and "\r" not in t and "\n" not in t for t in trailer):
        raise ValueError("framing.trailer must be a list of header lines")
    if not isinstance(framing.get("after_last_chunk", ""), str):
        raise ValueError("framing.after_last_chunk must be a string")
    if not delay_ms(framing.get("last_chunk_delay_ms", 0)):
        raise ValueError("framing.last_chunk_delay_ms must be a non-negative number")
    for key in ("trailer", "last_chunk_delay_ms"):
        if key in framing and chunked != "whole":
            raise ValueError('framing.%s needs framing.chunked "whole"' % key)
    if "after_last_chunk" in framing and chunked not in ("whole", "broken_size_after_envelope"):
        raise ValueError('framing.after_last_chunk needs framing.chunked "whole" or '
                         '"broken_size_after_envelope"')
    if "pieces" in framing:
        pieces = framing["pieces"]
        if not isinstance(pieces, dict) or set(pieces) - {"size", "delay_ms"} or \
                not positive_int(pieces.get("size")) or not delay_ms(pieces.get("delay_ms", 0)):
            raise ValueError("framing.pieces must be an object: size (a positive integer), "
                             "delay_ms (a non-negative number)")
    if "interim" in framing:
        interim = framing["interim"]
        if not isinstance(interim, dict) or set(interim) - {"status", "headers"} or \
                not (isinstance(interim.get("status"), int) and 100 <= interim["status"] <= 199) \
                or not header_pairs(interim.get("headers", [])):
            raise ValueError("framing.interim must be an object: status (100..199), "
                             "headers (a list of [name, value])")
    if not isinstance(framing.get("http10", False), bool):
        raise ValueError("framing.http10 must be true or false")
    if framing.get("http10") and ("chunked" in framing or "length" in framing):
        raise ValueError("framing.http10 takes neither chunked nor length")
    if not header_pairs(framing.get("header_list", [])):
        raise ValueError("framing.header_list must be a list of [name, value]")
    if "pause" in framing:
        pause = framing["pause"]
        if not isinstance(pause, dict) or set(pause) != {"at", "delay_ms"} or \
                pause["at"] not in PAUSE_POINTS or not delay_ms(pause["delay_ms"]):
            raise ValueError("framing.pause must be an object: at (one of %s), delay_ms "
                             "(a non-negative number)" % ", ".join(PAUSE_POINTS))
    return framing


def pause_split(head, at):
    """Where in the header of the final response the pause of "at" falls."""
    status_end = head.index(b"\r\n") + 2
    if at == "after_status_line":
        return status_end
    if at == "inside_header_line":
        return status_end + min(4, head.index(b"\r\n", status_end) - status_end)
    if at == "before_blank_line":
        return len(head) - 2
    return len(head)


_validate_script_unframed = validate_script


def validate_script(obj):
    out = _validate_script_unframed(obj)
    if "framing" in out["response"]:
        framing_checked(out["response"]["framing"])
    return out


class PacedWriter:
    """Writes a reply at once, or in pieces of at most size bytes, delay_ms apart."""

    def __init__(self, sock, pieces):
        self.sock = sock
        self.size = pieces["size"] if pieces else 0
        self.delay = float(pieces.get("delay_ms", 0)) / 1000.0 if pieces else 0.0
        self.started = False
        if pieces:
            sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def write(self, data):
        if not self.size:
            self.sock.sendall(data)
            return
        for i in range(0, len(data), self.size):
            if self.started:
                time.sleep(self.delay)
            self.started = True
            self.sock.sendall(data[i:i + self.size])


def chunk_size_line(n, framing):
    return b"%0*x\r\n" % (framing.get("size_digits", 1), n)


def chunked_body(body, framing):
    """(the chunks up to the last one, the rest of the body after them)."""
    mode = framing["chunked"]
    if "chunk_size" in framing:
        n = framing["chunk_size"]
        data = [body[i:i + n] for i in range(0, len(body), n)]
    else:
        half = len(body) // 2
        data = [c for c in (body[:half], body[half:]) if c]
    out = b""
    for i, chunk in enumerate(data):
        last = i == len(data) - 1
        declared = len(chunk) + (16 if last and mode == "short_chunk" else 0)
        out += chunk_size_line(declared, framing) + chunk
        if not (last and mode == "short_chunk"):
            out += b"\r\n"
    after = framing.get("after_last_chunk", "").encode("utf-8")
    if mode == "whole":
        rest = chunk_size_line(0, framing)
        rest += b"".join(t.encode("latin-1") + b"\r\n" for t in framing.get("trailer", []))
        return out, rest + b"\r\n" + after
    if mode == "broken_size_after_envelope":
        return out + b"zz\r\n" + after, b""
    return out, b""


def wait_for_close(sock):
    """Reads and drops what the client sends until it closes the connection."""
    try:
        while sock.recv(65536):
            pass
    except OSError:
        pass


def send_framed(sock, status, headers, body, framing, keep):
    """Sends the reply as framing says; False when the connection must end."""
    headers = [h for h in headers if h[0].lower() != "content-length"]
    if framing.get("gzip"):
        body = gzip.compress(body, mtime=0)
        headers.append(("Content-Encoding", "gzip"))
    listed = [(k, v.replace("{length}", str(len(body))))
              for k, v in framing.get("header_list", [])]
    version = "HTTP/1.1"
    mode = framing.get("chunked")
    if mode:
        headers.append(("Transfer-Encoding", "chunked"))
        out, rest = chunked_body(body, framing)
    elif framing.get("http10"):
        version = "HTTP/1.0"
        headers = [h for h in headers if h[0].lower() != "connection"]
        out, rest = body, b""
    else:
        length = framing.get("length")
        if length is not None or not header_value(listed, "Content-Length"):
            length = length or 0
            declared = len(body) // 2 if length == "half" else max(0, len(body) + length)
            headers.append(("Content-Length", str(declared)))
        out, rest = body, b""
    writer = PacedWriter(sock, framing.get("pieces"))
    interim = framing.get("interim")
    first = b""
    if interim:
        first = head_bytes(interim["status"], [tuple(h) for h in interim.get("headers", [])])
    head = head_bytes(status, headers + listed, version)
    pause = framing.get("pause")
    if pause:
        split = len(first) + pause_split(head, pause["at"])
        whole = first + head + out
        writer.write(whole[:split])
        time.sleep(float(pause["delay_ms"]) / 1000.0)
        writer.write(whole[split:])
    else:
        writer.write(first + head + out)
    if rest:
        time.sleep(float(framing.get("last_chunk_delay_ms", 0)) / 1000.0)
        writer.write(rest)
    if mode == "stall":
        wait_for_close(sock)
        return False
    if framing.get("http10"):
        sock.shutdown(socket.SHUT_WR)
        return False
    return keep and mode in (None, "whole", "broken_size_after_envelope")


# ------------------------------------------------- returns by reference
#
# response "multiref": {"typed": bool, "dangling": bool, "unreferenced": bool}
# sends each return of soap_return or soap_return_b64 as a multi-reference
# value, as SOAP 1.1 RPC/encoded servers do: <ns:return href="#idN"/> in the
# response, and <multiRef id="idN">value</multiRef> after it, with xsi:type
# xsd:string or xsd:base64Binary when typed (default true). dangling: the hrefs name
# "#nopeN", which no element carries. unreferenced: the returns inline, each
# value also after the response with its id, which no href names. A nil
# return stays inline.

RESPONSE_KEYS.add("multiref")
SOAP_KEYS.add("multiref")
XSD_NS = "http://www.w3.org/2001/XMLSchema"


def multiref_xml(op, ns, returns, value_type, shape):
    refs, values = [], []
    typed = shape.get("typed", True)
    for i, value in enumerate(returns, 1):
        if value is None:
            refs.append('<ns:return xmlns:xsi="%s" xsi:nil="true"/>' % XSI_NS)
            continue
        target = ("nope%d" if shape.get("dangling") else "id%d") % i
        if shape.get("unreferenced"):
            refs.append("<ns:return>%s</ns:return>" % value)
        else:
            refs.append('<ns:return href="#%s"/>' % target)
        values.append('<multiRef id="id%d" xmlns:xsi="%s" xmlns:xsd="%s"%s>%s</multiRef>'
                      % (i, XSI_NS, XSD_NS,
                         ' xsi:type="%s"' % value_type if typed else "", value))
    return '<ns:%sResponse xmlns:ns="%s">%s</ns:%sResponse>%s' % (
        op, xml_escape(ns), "".join(refs), op, "".join(values))


_soap_answer_inline = soap_answer


def soap_answer(req, resp):
    shape = resp.get("multiref")
    if not isinstance(shape, dict) or "soap_fault" in resp or resp.get("xop"):
        return _soap_answer_inline(req, resp)
    version = resp.get("soap_version") or req["soap_version"] or 11
    if "_return_bytes" in resp:
        returns = [base64.b64encode(resp["_return_bytes"]).decode("ascii")]
        value_type = "xsd:base64Binary"
    else:
        returns = [None if r is None else xml_escape(r) for r in resp.get("soap_return", [])]
        value_type = "xsd:string"
    xml = multiref_xml(req["op"] or "operation", req["_op_ns"] or "", returns, value_type, shape)
    body = envelope(version, xml).encode("utf-8")
    return resp.get("status", 200), [("Content-Type", CONTENT_TYPE[version])], body


# ------------------------------------------------- returns under ids
#
# response "id_returns": {"length": L, "plain": M} sends each return of
# soap_return inline under an id of L characters (never fewer than tell
# them apart), which no reference names, then M more returns without one:
# "plain 1" to "plain M".

RESPONSE_KEYS.add("id_returns")
SOAP_KEYS.add("id_returns")

_validate_script_unnamed = validate_script


def validate_script(obj):
    out = _validate_script_unnamed(obj)
    shape = out["response"].get("id_returns")
    if shape is not None and (not isinstance(shape, dict) or set(shape) - {"length", "plain"}
                              or not all(isinstance(v, int) and not isinstance(v, bool)
                                         and v >= 0 for v in shape.values())):
        raise ValueError("id_returns must be an object of counts: length, plain")
    return out


_soap_answer_unnamed = soap_answer


def soap_answer(req, resp):
    shape = resp.get("id_returns")
    if shape is None or "soap_fault" in resp:
        return _soap_answer_unnamed(req, resp)
    parts = []
    for i, value in enumerate(resp.get("soap_return", []), 1):
        digits = str(i)
        ident = "id" + "x" * max(0, shape.get("length", 0) - len(digits) - 2) + digits
        parts.append('<ns:return id="%s">%s</ns:return>' % (ident, xml_escape(value or "")))
    for i in range(1, shape.get("plain", 0) + 1):
        parts.append("<ns:return>plain %d</ns:return>" % i)
    return response_of(req, resp, "".join(parts))


def response_of(req, resp, content, after=""):
    """The reply whose response element holds content (verbatim), after it after."""
    version = resp.get("soap_version") or req["soap_version"] or 11
    op = req["op"] or "operation"
    xml = '<ns:%sResponse xmlns:ns="%s">%s</ns:%sResponse>%s' % (
        op, xml_escape(req["_op_ns"] or ""), content, op, after)
    body = envelope(version, xml).encode("utf-8")
    return resp.get("status", 200), [("Content-Type", CONTENT_TYPE[version])], body


# ------------------------------------------------- raw XML of a response
#
# response "soap_raw": {"returns": X, "after": Y} sends the response element
# with X as its content, verbatim, in place of the returns of soap_return or
# soap_return_b64, and Y after it in the Body, verbatim. X may use the
# prefix ns, bound to the response's namespace.

RESPONSE_KEYS.add("soap_raw")
SOAP_KEYS.add("soap_raw")

_validate_script_unraw = validate_script


def validate_script(obj):
    out = _validate_script_unraw(obj)
    raw = out["response"].get("soap_raw")
    if raw is not None and (not isinstance(raw, dict) or set(raw) - {"returns", "after"}
                            or not all(isinstance(v, str) for v in raw.values())):
        raise ValueError("soap_raw must be an object of texts: returns, after")
    return out


_soap_answer_cooked = soap_answer


def soap_answer(req, resp):
    raw = resp.get("soap_raw")
    if raw is None or "soap_fault" in resp:
        return _soap_answer_cooked(req, resp)
    return response_of(req, resp, raw.get("returns", ""), raw.get("after", ""))


# ------------------------------------------------- content coding of a reply
#
# response "content_coding": C sends the body (whatever key made it: body,
# body_b64, kdr_document, ...) with "Content-Encoding: C", whatever the
# request's Accept-Encoding: "gzip" compresses it with gzip (time stamp 0),
# "deflate" with zlib (RFC 1950); any other name is sent as the header only,
# the body as it is.

RESPONSE_KEYS.add("content_coding")

_validate_script_uncoded = validate_script


def validate_script(obj):
    out = _validate_script_uncoded(obj)
    coding = out["response"].get("content_coding")
    if coding is not None and (not isinstance(coding, str) or not coding.strip()
                               or "\r" in coding or "\n" in coding):
        raise ValueError("content_coding must be a name: gzip, deflate or another")
    return out


def content_coded(resp, body, headers):
    coding = resp.get("content_coding")
    if coding is None:
        return body
    headers.append(("Content-Encoding", coding))
    if coding == "gzip":
        return gzip.compress(body, mtime=0)
    if coding == "deflate":
        return zlib.compress(body)
    return body


# ---------------------------------------------------------------- main

def serve_in_thread(server):
    t = threading.Thread(target=server.serve_forever, daemon=True)
    t.start()


def watch_stdin():
    try:
        while sys.stdin.buffer.read(4096):
            pass
    except OSError:
        pass
    STATE.quit.set()


def main():
    ap = argparse.ArgumentParser(description="fake KDR service")
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--extra-port", type=int, action="append", default=[])
    ap.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    ap.add_argument("--exit-on-stdin-eof", action="store_true",
                    help="stop when standard input closes (parent gone)")
    args = ap.parse_args()

    ctx = None
    if args.tls:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.tls[0], args.tls[1])

    try:
        main_server = MainServer(args.port, ctx)
    except OSError as e:
        print("cannot listen on port %d: %s" % (args.port, e), file=sys.stderr)
        return 2
    extras = []
    for p in args.extra_port:
        try:
            extras.append(MainServer(p, ctx))
        except OSError:
            print("BUSY %d" % p, flush=True)
    control = ThreadingHTTPServer(("127.0.0.1", 0), ControlHandler)
    control.daemon_threads = True

    for s in [main_server, control] + extras:
        serve_in_thread(s)
    line = "PORT %d CONTROL %d" % (main_server.server_address[1], control.server_address[1])
    if extras:
        line += " EXTRA " + ",".join(str(s.server_address[1]) for s in extras)
    print(line, flush=True)

    if args.exit_on_stdin_eof:
        threading.Thread(target=watch_stdin, daemon=True).start()
    STATE.quit.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
