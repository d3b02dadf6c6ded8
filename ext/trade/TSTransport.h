#pragma once
// How the proxy's requests reach a trade server: the channel of the trade-service module plugs in here. With
// no transport set, a request cannot start (its Call gives HVP_CALL_NO_TRANSPORT).

class CTSRequest;

class ITSTransport {
 public:
  // Sends the request; the transport completes it later, on any thread, with CTSRequest::Complete. 0 sent,
  // negative failure (the request is then not completed).
  virtual int Send(CTSRequest* request) = 0;
  // The caller gave up on the request: its answer is no longer wanted.
  virtual void Cancel(CTSRequest* request) = 0;

 protected:
  ~ITSTransport() = default;
};

// Sets the transport every later request uses (null: none). The transport must outlive the requests it got.
void HVPSetTransport(ITSTransport* transport);
ITSTransport* HVPGetTransport();
