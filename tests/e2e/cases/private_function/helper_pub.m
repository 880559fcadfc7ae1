function y = helper_pub(x)
y = hidden(x) + 1;
