// The socket session's server side for the client's tests, on 127.0.0.1 at a free port. It
// prints the port first, then one JSON line for each thing it sees, so the test can check what
// reached it. It answers the session start, the game session and the queries with fixed records,
// and the event "drop" makes it cut the connection so that the client has to reconnect. With
// PEER_TLS_KEY and PEER_TLS_CERT set it speaks TLS with that key and certificate.
const fs = require("fs");
const { Server } = require("socket.io");

const tls = process.env.PEER_TLS_KEY && process.env.PEER_TLS_CERT;
const http = tls
  ? require("https").createServer({
      key: fs.readFileSync(process.env.PEER_TLS_KEY),
      cert: fs.readFileSync(process.env.PEER_TLS_CERT),
    })
  : require("http").createServer();
const io = new Server(http, { pingInterval: 400, pingTimeout: 400 });
let tokens = 0;
const say = (line) => process.stdout.write(JSON.stringify(line) + "\n");

io.on("connection", (socket) => {
  say({ seen: "connection", id: socket.id, query: socket.handshake.query });
  socket.onAny((event, ...args) => say({ seen: event, args }));
  socket.on("init_session", (m) => {
    tokens += 1;
    socket.emit("init_session", {
      accessToken: "token-" + tokens,
      userInfo: { id: "u1", rank: 3, country: "VN", properties: { level: "12" } },
    });
  });
  socket.on("game_session", () => socket.emit("game_session", { id: "s-" + tokens }));
  socket.on("user_info", (m) =>
    socket.emit("user_info", { userId: m.userId, userInfo: { id: m.userId, rank: 1, country: "IT", properties: {} } }),
  );
  socket.on("leader_board", (m) =>
    socket.emit("leader_board", { leaderBoardId: m.leaderBoardId, userInfos: [{ id: "a", rank: 1, country: "VN", properties: {} }] }),
  );
  socket.on("shout", (text) => socket.emit("shout", text, { back: true }));
  socket.on("garble", () => socket.conn.send("2[not json"));
  socket.on("drop", () => socket.conn.close());
  socket.on("disconnect", (reason) => say({ seen: "disconnect", reason }));
});

http.listen(0, "127.0.0.1", () => say({ port: http.address().port }));
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
