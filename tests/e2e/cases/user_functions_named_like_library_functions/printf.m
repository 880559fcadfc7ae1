function printf(fmt, n)
fprintf(['[user printf] ' fmt], n);
