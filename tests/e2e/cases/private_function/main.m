function main
disp(helper_pub(4))
