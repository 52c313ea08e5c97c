// The base module holds small value types; most of it lives in headers.
