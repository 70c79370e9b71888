#!/usr/bin/python3
# SMTP server for the tests, on 127.0.0.1 only. It stops by itself: after
# MAX_MESSAGES messages (exit 0) or MAX_SECONDS (exit 3).
#   serveur_smtp.py MODE PORT OUTDIR CERTDIR [MAX_SECONDS] [MAX_MESSAGES]
# MODE: plain, starttls, smtps, starttls-auth, smtps-auth, or muet (accepts
# connections and never answers). CERTDIR holds cert.pem and key.pem.
# Logins: alice / s3cret. Recipients whose name starts with "refus" get 550.
# For each message n, OUTDIR gets msgN.eml (bytes as received) and msgN.json
# (envelope, login, TLS, and the message as Python's email module reads it).
import base64, email, email.policy, json, os, socket, ssl, sys, threading, time, warnings
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

mode, port, outdir, certdir = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
max_seconds = float(sys.argv[5]) if len(sys.argv) > 5 else 60
max_messages = int(sys.argv[6]) if len(sys.argv) > 6 else 1
os.makedirs(outdir, exist_ok=True)
done = threading.Event()
count = 0


def decode(raw):
    m = email.message_from_bytes(raw, policy=email.policy.default)
    body = m.get_body(preferencelist=("plain",))
    attachments = [{"filename": a.get_filename(),
                    "content_type": a.get_content_type(),
                    "data": base64.b64encode(a.get_payload(decode=True) or b"").decode()}
                   for a in m.iter_attachments()]
    return {"headers": {k: str(v) for k, v in m.items()},
            "header_names": list(m.keys()),
            "content_type": m.get_content_type(),
            "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
            "attachments": attachments}


class Sink:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0].startswith("refus"):
            return "550 5.1.1 Recipient refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        global count
        count += 1
        base = os.path.join(outdir, f"msg{count}")
        raw = envelope.original_content
        with open(base + ".eml", "wb") as f:
            f.write(raw)
        info = {"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos,
                "login": session.auth_data.login.decode()
                if isinstance(session.auth_data, LoginPassword) else None,
                "tls": bool(session.ssl) or server.transport.get_extra_info("ssl_object") is not None}
        info.update(decode(raw))
        with open(base + ".json.part", "w") as f:
            json.dump(info, f)
        os.replace(base + ".json.part", base + ".json")
        print(f"MESSAGE {count}", flush=True)
        if count >= max_messages:
            done.set()
        return "250 OK"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b"alice" \
        and auth_data.password == b"s3cret"
    print(f"AUTH {mechanism} {'ok' if ok else 'refused'}", flush=True)
    return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)


def silent():
    s = socket.socket()
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind(("127.0.0.1", port))
    s.listen(8)
    held = []
    s.settimeout(0.2)
    print(f"READY {port}", flush=True)
    end = time.monotonic() + max_seconds
    while time.monotonic() < end:
        try:
            c, _ = s.accept()
            held.append(c)
        except socket.timeout:
            pass
    print("STOPPED messages=0", flush=True)
    sys.exit(3)


if mode == "muet":
    silent()

ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
ctx.load_cert_chain(os.path.join(certdir, "cert.pem"), os.path.join(certdir, "key.pem"))
kw = dict(hostname="127.0.0.1", port=port, server_hostname="localhost", ready_timeout=5)
if mode == "starttls":
    kw.update(tls_context=ctx, require_starttls=True)
elif mode == "smtps":
    kw.update(ssl_context=ctx)
elif mode == "starttls-auth":
    kw.update(tls_context=ctx, require_starttls=True, authenticator=authenticator,
              auth_required=True, auth_require_tls=True)
elif mode == "smtps-auth":
    # aiosmtpd does not count implicit TLS for auth_require_tls
    kw.update(ssl_context=ctx, authenticator=authenticator,
              auth_required=True, auth_require_tls=False)
elif mode != "plain":
    sys.exit("unknown mode")
warnings.simplefilter("ignore")
ctl = Controller(Sink(), **kw)
ctl.start()
print(f"READY {port}", flush=True)
done.wait(max_seconds)
time.sleep(0.2)
ctl.stop()
print(f"STOPPED messages={count}", flush=True)
sys.exit(0 if count >= max_messages else 3)
