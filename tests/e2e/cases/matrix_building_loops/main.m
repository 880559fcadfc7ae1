n = 4;
A = zeros(n);
for i = 1:n
  for j = 1:n
    A(i, j) = 1 / (i + j - 1);
  end
end
disp(A)
B = [];
for k = 1:3
  B = [B; k, k ^ 2];
end
B
